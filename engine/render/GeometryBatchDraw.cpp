// Drawing a recorded command: our own compositor, rasteriser and scaled
// copies where they can, SDL otherwise.
#include <algorithm>
#include <cmath>

#include "engine/render/GeometryBatch.h"
#include "engine/render/GeometryBatchParts.h"
#include "engine/render/software/SoftwareCompositor.h"
#include "engine/render/software/SoftwarePixels.h"
#include "engine/render/software/SoftwareScaledCopy.h"
#include "engine/render/software/SoftwareTriangles.h"
#include "engine/render/software/TargetTexels.h"

namespace engine {

using namespace batch;

// Our own code may draw into the output: headless, at unit scale.
bool GeometryBatch::OwnOutput() const {
  if (!gOwnCompositor || !target_ || SDL_MUSTLOCK(target_) || !renderer_) return false;
  float sx = 1, sy = 1;
  int lw = 0, lh = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  return sx == 1 && sy == 1 && lw == 0 && lh == 0;
}

// ... and the renderer is drawing onto the output right now.
bool GeometryBatch::OwnOutputNow() const { return OwnOutput() && !SDL_GetRenderTarget(renderer_); }

bool GeometryBatch::Composite(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& to, SDL_Color tint, int flip) {
  if (!OwnOutputNow()) return false;
  const SoftwarePixels* picture = SoftwarePixels::Find(texture);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (!picture || SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return false;
  if (!picture->uniform() && (to.w != src.w || to.h != src.h)) return false;
  // Where SDL's software renderer would let the copy draw.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const CompositeCopy copy{src,
                           {to.x + viewport.x, to.y + viewport.y, to.w, to.h},
                           tint,
                           (flip & SDL_FLIP_HORIZONTAL) != 0,
                           (flip & SDL_FLIP_VERTICAL) != 0,
                           CurrentClip()};
  if (copy.clip.w <= 0 || copy.clip.h <= 0) return true;
  // What SDL still has queued lies under this copy.
  SDL_RenderFlush(renderer_);
  return engine::Composite(*picture, copy, *target_);
}

bool GeometryBatch::Splittable(const Command& cmd) const {
  switch (cmd.kind) {
    case Command::Kind::Clear:
    case Command::Kind::Fill: return true;
    case Command::Kind::Copy:
    case Command::Kind::Geometry: return OwnDrawing(cmd, nullptr);
    case Command::Kind::Custom: return cmd.cuttable && OwnOutput();
  }
  return false;
}

// Our own code draws it (compositor, rasteriser or scaled copy), straight
// into the output: each pixel then depends only on where it is, so the
// drawing may be cut anywhere.
bool GeometryBatch::OwnDrawing(const Command& cmd, TexelView* texels) const {
  if (!OwnOutput()) return false;
  if (cmd.blend != SDL_BLENDMODE_BLEND && cmd.blend != SDL_BLENDMODE_ADD && cmd.blend != SDL_BLENDMODE_MOD &&
      cmd.blend != SDL_BLENDMODE_NONE)
    return false;
  if (cmd.kind == Command::Kind::Geometry && !cmd.texture) return true;
  const SoftwarePixels* picture = SoftwarePixels::Find(cmd.texture);
  TexelView view;
  if (picture) {
    view = picture->texels();
  } else if (const TargetTexels::Published* published = TargetTexels::Find(cmd.texture)) {
    view = published->texels;
  } else {
    return false;
  }
  if (cmd.kind == Command::Kind::Geometry) {
    // SDL multiplies texels by the texture's own modulation too; ours are
    // always left neutral, but a texture that is not cannot be ours.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(cmd.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(cmd.texture, &a);
    if ((r & g & b & a) != 255) return false;
  }
  if (view.premultiplied && cmd.blend != SDL_BLENDMODE_BLEND && cmd.blend != SDL_BLENDMODE_ADD) return false;
  if (texels) *texels = view;
  return true;
}

void GeometryBatch::Execute(Command& cmd) {
  switch (cmd.kind) {
    case Command::Kind::Geometry: {
      if (RasterizeOwn(cmd)) break;
      SDL_BlendMode before = SDL_BLENDMODE_BLEND;
      if (cmd.texture) {
        SDL_GetTextureBlendMode(cmd.texture, &before);
        if (before != cmd.blend) SDL_SetTextureBlendMode(cmd.texture, cmd.blend);
      } else {
        SDL_GetRenderDrawBlendMode(renderer_, &before);
        if (before != cmd.blend) SDL_SetRenderDrawBlendMode(renderer_, cmd.blend);
      }
      SDL_RenderGeometry(renderer_, cmd.texture, frameVertices_.data() + cmd.vertexBegin,
                         static_cast<int>(cmd.vertexCount), frameIndices_.data() + cmd.indexBegin,
                         static_cast<int>(cmd.indexCount));
      if (before != cmd.blend) {
        if (cmd.texture)
          SDL_SetTextureBlendMode(cmd.texture, before);
        else
          SDL_SetRenderDrawBlendMode(renderer_, before);
      }
      break;
    }
    case Command::Kind::Fill:
    case Command::Kind::Clear: {
      Uint8 r, g, b, a;
      SDL_BlendMode mode;
      SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
      SDL_GetRenderDrawBlendMode(renderer_, &mode);
      const SDL_Color k = cmd.color;
      SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
      if (cmd.kind == Command::Kind::Fill && FillOwn(cmd)) {
        // drawn by our rasteriser
      } else if (cmd.kind == Command::Kind::Fill) {
        SDL_SetRenderDrawBlendMode(renderer_, cmd.blend);
        SDL_RenderFillRectF(renderer_, &cmd.toF);
      } else if (replaying_ && ClearOwn(cmd)) {
        // filled by us
      } else if (replaying_) {
        // Within the clip rectangle only, which SDL_RenderClear ignores.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, nullptr);
      } else {
        SDL_RenderClear(renderer_);
      }
      SDL_SetRenderDrawColor(renderer_, r, g, b, a);
      SDL_SetRenderDrawBlendMode(renderer_, mode);
      break;
    }
    case Command::Kind::Copy: ExecuteCopy(cmd); break;
    case Command::Kind::Custom: break;  // run by the caller with its area
  }
}

SDL_Surface* GeometryBatch::OutputForOwnDrawing() {
  if (!OwnOutputNow()) return nullptr;
  SDL_RenderFlush(renderer_);
  return target_;
}

// The current clip rectangle in output pixels (the viewport, narrowed).
SDL_Rect GeometryBatch::CurrentClip() const {
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  if (!SDL_RenderIsClipEnabled(renderer_)) return viewport;
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  clip.x += viewport.x;
  clip.y += viewport.y;
  SDL_Rect out{0, 0, 0, 0};
  if (!Overlap(viewport, clip, out)) return {0, 0, 0, 0};
  return out;
}

bool GeometryBatch::RasterizeOwn(const Command& cmd) {
  TexelView texels;
  if (SDL_GetRenderTarget(renderer_) || !OwnDrawing(cmd, &texels)) return false;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const SDL_Rect clip = CurrentClip();
  if (clip.w <= 0 || clip.h <= 0) return true;
  const SDL_Vertex* v = frameVertices_.data() + cmd.vertexBegin;
  std::vector<SDL_Vertex> moved;
  if (viewport.x != 0 || viewport.y != 0) {
    moved.assign(v, v + cmd.vertexCount);
    for (SDL_Vertex& p : moved) {
      p.position.x += static_cast<float>(viewport.x);
      p.position.y += static_cast<float>(viewport.y);
    }
    v = moved.data();
  }
  // What SDL still has queued lies under these triangles.
  SDL_RenderFlush(renderer_);
  return RasterizeTriangles(cmd.texture ? &texels : nullptr, v, static_cast<int>(cmd.vertexCount),
                            frameIndices_.data() + cmd.indexBegin, static_cast<int>(cmd.indexCount), cmd.blend, clip,
                            *target_);
}

// The clip rectangle of our own output set to one colour.
bool GeometryBatch::ClearOwn(const Command& cmd) {
  if (!OwnOutputNow()) return false;
  SDL_Rect area = CurrentClip();
  const SDL_Rect whole{0, 0, target_->w, target_->h};
  if (!Overlap(area, whole, area)) return true;
  const uint32_t colour = static_cast<uint32_t>(cmd.color.r) | (static_cast<uint32_t>(cmd.color.g) << 8) |
                          (static_cast<uint32_t>(cmd.color.b) << 16) | (static_cast<uint32_t>(cmd.color.a) << 24);
  SDL_RenderFlush(renderer_);
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                            static_cast<ptrdiff_t>(y) * target_->pitch) +
                area.x;
    std::fill(row, row + area.w, colour);
  }
  return true;
}

// A filled rectangle as two untextured triangles of our rasteriser.
bool GeometryBatch::FillOwn(const Command& cmd) {
  if (!OwnOutputNow()) return false;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const SDL_Rect clip = CurrentClip();
  if (clip.w <= 0 || clip.h <= 0) return true;
  const float x0 = cmd.toF.x + static_cast<float>(viewport.x), y0 = cmd.toF.y + static_cast<float>(viewport.y);
  const float x1 = x0 + cmd.toF.w, y1 = y0 + cmd.toF.h;
  const SDL_Vertex corners[4] = {{{x0, y0}, cmd.color, {0, 0}},
                                 {{x1, y0}, cmd.color, {0, 0}},
                                 {{x1, y1}, cmd.color, {0, 0}},
                                 {{x0, y1}, cmd.color, {0, 0}}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderFlush(renderer_);
  return RasterizeTriangles(nullptr, corners, 4, kQuad, 6, cmd.blend, clip, *target_);
}

bool GeometryBatch::CopyOwn(const Command& cmd) {
  TexelView texels;
  if (SDL_GetRenderTarget(renderer_) || !OwnDrawing(cmd, &texels)) return false;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const SDL_Rect clip = CurrentClip();
  if (clip.w <= 0 || clip.h <= 0) return true;
  SDL_FRect to = cmd.CopyDestination();
  to.x += static_cast<float>(viewport.x);
  to.y += static_cast<float>(viewport.y);
  // Opaque pictures at full opacity overwrite: no per-pixel blending.
  const SDL_BlendMode blend = cmd.blend == SDL_BLENDMODE_BLEND && cmd.color.a == 255 &&
                                      SDL_GetTextureUserData(cmd.texture) == &kOpaqueTextureTag && !texels.premultiplied
                                  ? SDL_BLENDMODE_NONE
                                  : cmd.blend;
  SDL_RenderFlush(renderer_);
  return CopyScaled(texels, cmd.source, to, cmd.color, (cmd.flip & SDL_FLIP_HORIZONTAL) != 0,
                    (cmd.flip & SDL_FLIP_VERTICAL) != 0, blend, clip, *target_);
}

void GeometryBatch::ExecuteCopy(Command& cmd) {
  SDL_Texture* texture = cmd.texture;
  SDL_BlendMode before = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &before);
  if (before != cmd.blend) SDL_SetTextureBlendMode(texture, cmd.blend);
  const int flip = cmd.flip;
  // SDL truncates a mirrored copy's float rectangle to whole pixels.
  const SDL_Rect mirrored{static_cast<int>(cmd.toF.x), static_cast<int>(cmd.toF.y), static_cast<int>(cmd.toF.w),
                          static_cast<int>(cmd.toF.h)};
  // Unscaled, or a picture of one colour at any scale (a full-screen tint).
  if (!Composite(texture, cmd.source, flip == SDL_FLIP_NONE ? cmd.to : mirrored, cmd.color, flip) && !CopyOwn(cmd)) {
    // Opaque pictures at full opacity overwrite: no per-pixel blending.
    const bool overwrite =
        cmd.blend == SDL_BLENDMODE_BLEND && cmd.color.a == 255 && SDL_GetTextureUserData(texture) == &kOpaqueTextureTag;
    if (overwrite) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, cmd.color.r, cmd.color.g, cmd.color.b);
    SDL_SetTextureAlphaMod(texture, cmd.color.a);
    if (flip == SDL_FLIP_NONE) {
      // SDL's software renderer sends every CopyEx through a scratch surface;
      // a plain copy blits straight, and unscaled it takes the fast path.
      SDL_RenderCopy(renderer_, texture, &cmd.source, &cmd.to);
    } else {
      SDL_RenderCopyExF(renderer_, texture, &cmd.source, &cmd.toF, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    if (overwrite) SDL_SetTextureBlendMode(texture, cmd.blend);
    // The modulation and blending were taken with the command; the texture stays neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  if (before != cmd.blend) SDL_SetTextureBlendMode(texture, before);
}

}  // namespace engine
