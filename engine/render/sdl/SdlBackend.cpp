/*
 * Turns texture requests and drawings into SDL renderer calls, and keeps a record of the target,
 * clip, draw colour and blend mode last set. Code that changes this state without updating the
 * record must put it back, or later drawings skip calls they need. Textures made here rest in
 * alpha blending with a neutral tint; the copies change that for one call and then restore it. On
 * the software renderer, textured triangles and unmirrored copies take paths of their own.
 */
#include "engine/render/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GeometryBatch.h"
#include "engine/render/sdl/SdlMaskPasses.h"

namespace engine {

namespace {
// SDL's software rasteriser multiplies four times a triangle's pixel area by
// a texel coordinate in an int; keep well inside that.
constexpr double kSoftwareBudget = 2.0e8;

// Twice the signed area: (0,0), (4,0), (0,3) gives 4 * 3 - 0 * 0 = 12 for an area of 6. The sign
// follows the winding, so AddSplit takes the absolute value.
float Cross(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return (b.position.x - a.position.x) * (c.position.y - a.position.y) -
         (b.position.y - a.position.y) * (c.position.x - a.position.x);
}

// Swapping the ends gives the same vertex, so two triangles that both split a shared edge still
// meet there. Colour bytes are summed as ints and rounded up: 0 and 255 give 128.
SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto avg = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {avg(a.color.r, b.color.r), avg(a.color.g, b.color.g), avg(a.color.b, b.color.b), avg(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Null passes through, so a failed SDL creation reaches the caller as null.
SDL_Texture* Prepared(SDL_Texture* t) {
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}
}  // namespace

// SDL is told the colour and blend mode the members start with, because DrawColor skips values it
// believes are set. With a null renderer nothing is queried or set, and softwareRenderer_ stays
// false.
SdlBackend::SdlBackend(SDL_Renderer* renderer) : RenderBackend(renderer) {
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
    softwareRenderer_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (renderer) {
    SDL_SetRenderDrawBlendMode(renderer, drawBlend_);
    SDL_SetRenderDrawColor(renderer, drawColor_.r, drawColor_.g, drawColor_.b, drawColor_.a);
  }
}

SDL_Texture* SdlBackend::MakePicture(const SDL_Surface& rgba) {
  return Prepared(SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(&rgba)));
}

SDL_Texture* SdlBackend::MakeBlankPicture(int width, int height) {
  return Prepared(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
}

// Replaces rows.h rows from y down, starting at the left edge. The bytes go in unconverted, so
// they must be in the texture's own format, RGBA32 for a blank picture.
void SdlBackend::UploadRows(SDL_Texture* texture, int y, const SDL_Surface& rows) {
  const SDL_Rect at{0, y, rows.w, rows.h};
  if (texture) SDL_UpdateTexture(texture, &at, rows.pixels, rows.pitch);
}

SDL_Texture* SdlBackend::MakeStreaming(int width, int height) {
  return Prepared(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height));
}

// The null rectangle means the whole texture, so the surface must be at least as large.
void SdlBackend::Upload(SDL_Texture* texture, const SDL_Surface& rgba) {
  if (texture) SDL_UpdateTexture(texture, nullptr, rgba.pixels, rgba.pitch);
}

SDL_Texture* SdlBackend::MakeTarget(int width, int height) {
  SDL_Texture* t =
      Prepared(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!t) return nullptr;
  // New targets hold whatever memory was there: start transparent.
  SDL_Texture* previous = target_;
  // Bound directly, since SetTarget would forget the caller's clip. The draw colour also changes
  // without touching drawColor_, which then serves to restore it.
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, drawColor_.r, drawColor_.g, drawColor_.b, drawColor_.a);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  return t;
}

void SdlBackend::DestroyTexture(SDL_Texture* texture) {
  if (!texture) return;
  // Leaves the texture before it is destroyed, so target_ cannot dangle; this clears the clip as
  // well.
  if (texture == target_) SetTarget(nullptr);
  SDL_DestroyTexture(texture);
}

// The clip goes even when the target stays the same, so a clip must be set after the target, as
// the mask passes do.
void SdlBackend::SetTarget(SDL_Texture* texture) {
  if (texture != target_) SDL_SetRenderTarget(renderer_, texture);
  target_ = texture;
  // SDL keeps the output's clip aside while a texture is the target; ours
  // is simply cleared, so say so to SDL too.
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlBackend::SetClip(const SDL_Rect* clip) {
  clipped_ = clip != nullptr;
  if (clip) clip_ = *clip;
  SDL_RenderSetClipRect(renderer_, clip);
}

void SdlBackend::DrawColor(SDL_Color color, SDL_BlendMode blend) {
  if (!SameColor(color, drawColor_)) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    drawColor_ = color;
  }
  if (blend != drawBlend_) {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    drawBlend_ = blend;
  }
}

void SdlBackend::Clear(SDL_Color color) {
  ++drawCalls_;
  if (!clipped_) {
    DrawColor(color, drawBlend_);
    SDL_RenderClear(renderer_);
    return;
  }
  // Within the clip rectangle only, which SDL_RenderClear ignores.
  DrawColor(color, SDL_BLENDMODE_NONE);
  // Null fills the whole target, cut to the clip; with blending off the colour replaces what is
  // there, alpha included.
  SDL_RenderFillRect(renderer_, nullptr);
}

void SdlBackend::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
  ++drawCalls_;
  DrawColor(color, blend);
  SDL_RenderFillRectF(renderer_, &rect);
}

void SdlBackend::Geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount) {
  ++drawCalls_;
  // Untextured triangles blend by the renderer's draw mode, textured ones by the texture's own, so
  // blend matters only here.
  if (!texture) DrawColor(drawColor_, blend);
  if (!softwareRenderer_ || !texture) {
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
    return;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const float texels = static_cast<float>(std::max({w, h, 1}));
  split_.clear();
  // The indices are read directly, so they must not be null on this path; one or two left over are
  // skipped.
  for (int i = 0; i + 2 < indexCount; i += 3)
    AddSplit(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, 0);
  SDL_RenderGeometry(renderer_, texture, split_.data(), static_cast<int>(split_.size()), nullptr, 0);
}

// Halves a triangle across its longest side until SDL's software
// rasteriser can take it.
void SdlBackend::AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float texels, int depth) {
  const double area = std::fabs(Cross(a, b, c)) / 2;
  // Half of a 256 x 256 quad has area 32768; with a 1024 texel side that makes 4 * 32768 * 2 *
  // 1024, about 268 million, over budget. One halving brings each piece to about 134 million,
  // which passes.
  if (depth < 16 && 4.0 * area * 2 * texels > kSoftwareBudget) {
    auto len = [](const SDL_Vertex& p, const SDL_Vertex& q) {
      float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
      return dx * dx + dy * dy;
    };
    // Squared lengths are enough to find the longest side. Both halves keep the winding of the
    // whole.
    const float ab = len(a, b), bc = len(b, c), ca = len(c, a);
    if (ab >= bc && ab >= ca) {
      const SDL_Vertex m = Mid(a, b);
      AddSplit(a, m, c, texels, depth + 1);
      AddSplit(m, b, c, texels, depth + 1);
    } else if (bc >= ca) {
      const SDL_Vertex m = Mid(b, c);
      AddSplit(a, b, m, texels, depth + 1);
      AddSplit(a, m, c, texels, depth + 1);
    } else {
      const SDL_Vertex m = Mid(c, a);
      AddSplit(a, b, m, texels, depth + 1);
      AddSplit(m, b, c, texels, depth + 1);
    }
    return;
  }
  // Reached when the piece fits or after 16 halvings, which limits one triangle to 65536 pieces.
  split_.insert(split_.end(), {a, b, c});
}

void SdlBackend::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& to, SDL_Color tint, int flip) {
  if (!texture) return;
  ++drawCalls_;
  // Opaque pictures at full opacity overwrite: no per-pixel blending (which
  // only SDL's software renderer pays for).
  const bool overwrite = softwareRenderer_ && tint.a == 255 && SDL_GetTextureUserData(texture) == &kOpaqueTextureTag;
  // Other textures keep the blend mode they arrive with, which is how the mask passes draw with
  // MOD and ADD.
  if (overwrite) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  if (flip == SDL_FLIP_NONE && softwareRenderer_) {
    // Pictures are rasterised at the size they are drawn: a copy within a
    // pixel of its source's size goes unscaled, which SDL's software
    // renderer blits straight.
    const int x0 = static_cast<int>(std::lround(to.x)), y0 = static_cast<int>(std::lround(to.y));
    // Edges are rounded, not the size: x 10.4 and width 20.3 give edges 10 and 31, so 21 pixels. A
    // source 20 wide is within one pixel and is drawn 20 wide, provided the height is as close.
    SDL_Rect whole{x0, y0, static_cast<int>(std::lround(to.x + to.w)) - x0,
                   static_cast<int>(std::lround(to.y + to.h)) - y0};
    if (std::abs(whole.w - source.w) <= 1 && std::abs(whole.h - source.h) <= 1) {
      whole.w = source.w;
      whole.h = source.h;
    }
    SDL_RenderCopy(renderer_, texture, &source, &whole);
  } else if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture, &source, &to);
  } else {
    SDL_RenderCopyExF(renderer_, texture, &source, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  if (overwrite) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Triangles carry their colour in their vertices: the texture stays neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

// Source and destination are the same rectangle, so pixels keep their place between targets of a
// shared layout.
void SdlBackend::CopyBlended(SDL_Texture* texture, const SDL_Rect& rect, SDL_BlendMode blend) {
  ++drawCalls_;
  SDL_BlendMode before = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &before);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderCopy(renderer_, texture, &rect, &rect);
  SDL_SetTextureBlendMode(texture, before);
}

// The passes draw through this backend's own methods, so one masked sprite adds several to
// drawCalls_.
void SdlBackend::DrawMasked(const MaskedQuad& drawing, TextureCache& scratch) {
  DrawMaskedWithPasses(*this, drawing, scratch);
}

// Reads from the current target; pitch is the byte length of a row in the caller's buffer.
bool SdlBackend::ReadPixels(const SDL_Rect& rect, void* rgba, int pitch) {
  return SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, rgba, pitch) == 0;
}

void SdlBackend::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
