/*
 * Draws headlessly into whichever surface SetTarget chose: the output, or one laid over a target
 * texture's pixels. The drawing methods take their limits from DrawClip, add to the coverage count
 * and try our own routines first; Fill, Geometry and Copy turn to ToSdl when those refuse. Texels
 * finds what a texture holds, first among the kept pictures, then among the targets. Choosing a
 * target drops the clip, so a clip must be set after it. What SDL draws is flushed at once,
 * because our code writes the same pixels directly and the order of drawings must hold.
 */
#include "engine/render/software/SoftwareBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/software/SoftwareCompositor.h"
#include "engine/render/software/SoftwareMaskedQuad.h"
#include "engine/render/software/SoftwarePixels.h"
#include "engine/render/software/SoftwareScaledCopy.h"
#include "engine/render/software/SoftwareTriangles.h"

namespace engine {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2, so the four corners must be given
// in order around the rectangle.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

// Null passes straight through, so a failed SDL_CreateTexture can be wrapped without a check.
SDL_Texture* Prepared(SDL_Texture* t) {
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
  return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

// Area of a triangle inside a rectangle (the triangle clipped edge by edge).
double ClippedArea(const SDL_FPoint (&t)[3], const SDL_Rect& r) {
  // Each clip pass keeps the part of the polygon on one side of one edge and feeds the next pass.
  // The triangle (0,0) (4,0) (0,4) in a 2 x 2 rectangle at the origin becomes (0,0) (2,0) (2,2)
  // (0,4) after the right edge, and a square of area 4 after the bottom one.
  std::vector<SDL_FPoint> poly(t, t + 3), next;
  const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
  const float x1 = x0 + static_cast<float>(r.w), y1 = y0 + static_cast<float>(r.h);
  auto clip = [&](auto inside, auto cross) {
    next.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const SDL_FPoint a = poly[i], b = poly[(i + 1) % poly.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) next.push_back(a);
      // A crossing is worked out only when the ends lie on different sides, so the divisions in
      // atX and atY never meet two equal coordinates.
      if (ia != ib) next.push_back(cross(a, b));
    }
    poly.swap(next);
  };
  auto atX = [](float x) {
    return [x](SDL_FPoint a, SDL_FPoint b) { return SDL_FPoint{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  auto atY = [](float y) {
    return [y](SDL_FPoint a, SDL_FPoint b) { return SDL_FPoint{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  clip([&](SDL_FPoint p) { return p.x >= x0; }, atX(x0));
  clip([&](SDL_FPoint p) { return p.x <= x1; }, atX(x1));
  clip([&](SDL_FPoint p) { return p.y >= y0; }, atY(y0));
  clip([&](SDL_FPoint p) { return p.y <= y1; }, atY(y1));
  double area = 0;
  // The shoelace sum: its sign depends on the winding, hence the absolute value, and a corner that
  // clipping doubled adds nothing. A polygon clipped away entirely gives 0.
  for (size_t i = 0; i < poly.size(); ++i) {
    const SDL_FPoint a = poly[i], b = poly[(i + 1) % poly.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::fabs(area) / 2;
}

}  // namespace

// Sizes below 1 become 1. A failure leaves output_ or renderer_ null, which ok() reports.
SoftwareBackend::SoftwareBackend(int width, int height) : RenderBackend(nullptr) {
  output_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
  if (!output_) return;
  renderer_ = SDL_CreateSoftwareRenderer(output_);
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  surface_ = output_;
}

SoftwareBackend::~SoftwareBackend() {
  // The target surfaces only borrow their textures' pixels, so they go before the textures; the
  // textures go before their renderer, and the renderer before the surface it draws on.
  for (auto& [texture, target] : targets_) {
    SDL_FreeSurface(target.surface);
    SDL_DestroyTexture(texture);
  }
  targets_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (output_) SDL_FreeSurface(output_);
}

SDL_Texture* SoftwareBackend::MakeStreaming(int width, int height) {
  return Prepared(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height));
}

SDL_Texture* SoftwareBackend::MakePicture(const SDL_Surface& rgba) {
  SDL_Texture* t = MakeStreaming(rgba.w, rgba.h);
  if (t) pictures_.Keep(t, rgba);
  return t;
}

void SoftwareBackend::Upload(SDL_Texture* texture, const SDL_Surface& rgba) {
  if (texture) pictures_.Keep(texture, rgba);
}

SDL_Texture* SoftwareBackend::MakeTarget(int width, int height) {
  SDL_Texture* t = MakeStreaming(width, height);
  if (!t) return nullptr;
  // The software renderer's streaming textures lock to their own pixels and
  // never move them, so our code draws into those.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_UnlockTexture(t);
  // Targets start fully transparent. The pitch, not the width, gives the row size, so any padding
  // is cleared as well.
  std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<size_t>(height));
  // This surface does not own the pixels: it must be freed no later than the texture, and freeing
  // it leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  targets_[t] = {surface};
  return t;
}

void SoftwareBackend::DestroyTexture(SDL_Texture* texture) {
  if (!texture) return;
  // Drawing returns to the output first, otherwise surface_ would still point at the surface freed
  // below. This also drops the clip.
  if (texture == target_) SetTarget(nullptr);
  auto it = targets_.find(texture);
  if (it != targets_.end()) {
    SDL_FreeSurface(it->second.surface);
    targets_.erase(it);
  }
  pictures_.DestroyTexture(texture);
}

bool SoftwareBackend::Texels(SDL_Texture* texture, TexelView& out) const {
  if (const SoftwarePixels* picture = pictures_.Find(texture)) {
    out = picture->texels();
    return true;
  }
  auto it = targets_.find(texture);
  if (it == targets_.end()) return false;
  const SDL_Surface* s = it->second.surface;
  // The view points at the target's live pixels, so later drawings into the target show through
  // it.
  out = {static_cast<const uint8_t*>(s->pixels), s->pitch, s->w, s->h, false};
  return true;
}

void SoftwareBackend::SetTarget(SDL_Texture* texture) {
  target_ = texture;
  clipped_ = false;
  if (!texture) {
    surface_ = output_;
    return;
  }
  // A texture that is not one of our targets leaves surface_ null; DrawClip is then empty and
  // drawings change nothing until another target is set.
  auto it = targets_.find(texture);
  surface_ = it == targets_.end() ? nullptr : it->second.surface;
}

void SoftwareBackend::SetClip(const SDL_Rect* clip) {
  clipped_ = clip != nullptr;
  if (clip) clip_ = *clip;
}

// The clip cut to the current surface: on a 100 x 50 surface, a clip of 20 x 20 at (90, 40) leaves
// 10 x 10. No surface or no overlap gives an empty rectangle, on which the drawing methods give up
// early. Our own loops rely on this to stay inside the pixels.
SDL_Rect SoftwareBackend::DrawClip() const {
  if (!surface_) return {0, 0, 0, 0};
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  if (!clipped_) return whole;
  SDL_Rect out{0, 0, 0, 0};
  if (!Overlap(whole, clip_, out)) return {0, 0, 0, 0};
  return out;
}

bool SoftwareBackend::ToSdl() {
  // The SDL renderer is bound to output_, so a drawing meant for a target would land on the wrong
  // surface.
  if (target_ || !renderer_) {
    WarnLeftOut(target_ ? "into a camera target" : "without a renderer");
    return false;
  }
  ++sdl_;
  // SetClip only records the clip, so SDL's copy of it is brought up to date before each drawing.
  SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  return true;
}

void SoftwareBackend::WarnLeftOut(const char* what) {
  // One warning for the backend's whole life; ResetCounts does not bring it back.
  if (warned_) return;
  warned_ = true;
  Log::Warning(std::string("Graphics: a drawing our own code cannot make ") + what + " is left out");
}

// Counts the clipped area with its fractions and rounds at the end: x from 1.5 to 4.5 under a clip
// ending at 4, two pixels high, gives 2.5 x 2 = 5.
void SoftwareBackend::CountRect(const SDL_FRect& rect, const SDL_Rect& clip) {
  const float x0 = std::max(rect.x, static_cast<float>(clip.x)), y0 = std::max(rect.y, static_cast<float>(clip.y));
  const float x1 = std::min(rect.x + rect.w, static_cast<float>(clip.x + clip.w));
  const float y1 = std::min(rect.y + rect.h, static_cast<float>(clip.y + clip.h));
  if (x1 > x0 && y1 > y0) coveredPixels_ += std::llround((x1 - x0) * (y1 - y0));
}

// Areas are summed before rounding, so many triangles smaller than half a pixel still count.
// Overlapping triangles count once each, and indices left over after the last full three are
// ignored.
void SoftwareBackend::CountTriangles(const SDL_Vertex* v, const int* indices, int indexCount, const SDL_Rect& clip) {
  double area = 0;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const SDL_FPoint t[3] = {v[indices[i]].position, v[indices[i + 1]].position, v[indices[i + 2]].position};
    area += ClippedArea(t, clip);
  }
  coveredPixels_ += std::llround(area);
}

void SoftwareBackend::Clear(SDL_Color color) {
  ++drawCalls_;
  const SDL_Rect area = DrawClip();
  if (area.w <= 0 || area.h <= 0) return;
  ++own_;
  coveredPixels_ += static_cast<long long>(area.w) * area.h;
  // Packed with red in the lowest byte, which a little-endian machine stores as R, G, B, A; opaque
  // red is 0xFF0000FF. The pixels are overwritten, alpha included, not blended.
  const uint32_t colour = static_cast<uint32_t>(color.r) | (static_cast<uint32_t>(color.g) << 8) |
                          (static_cast<uint32_t>(color.b) << 16) | (static_cast<uint32_t>(color.a) << 24);
  for (int y = area.y; y < area.y + area.h; ++y) {
    // The pitch is in bytes, so the row is found with a byte pointer, and area.x is added only
    // after the cast, in whole pixels.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                            static_cast<ptrdiff_t>(y) * surface_->pitch) +
                area.x;
    std::fill(row, row + area.w, colour);
  }
}

void SoftwareBackend::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
  ++drawCalls_;
  const SDL_Rect clip = DrawClip();
  if (clip.w <= 0 || clip.h <= 0) return;
  // Counted before anything is drawn, so the coverage is the same whether our code, SDL or neither
  // makes the drawing.
  CountRect(rect, clip);
  const float x1 = rect.x + rect.w, y1 = rect.y + rect.h;
  const SDL_Vertex corners[4] = {{{rect.x, rect.y}, color, {0, 0}},
                                 {{x1, rect.y}, color, {0, 0}},
                                 {{x1, y1}, color, {0, 0}},
                                 {{rect.x, y1}, color, {0, 0}}};
  if (RasterizeTriangles(nullptr, corners, 4, kQuad, 6, blend, clip, *surface_)) {
    ++own_;
    return;
  }
  if (!ToSdl()) return;
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_RenderFillRectF(renderer_, &rect);
  // Left in SDL's queue, this fill could land on top of later drawings that our code writes
  // directly.
  SDL_RenderFlush(renderer_);
}

void SoftwareBackend::Geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
  ++drawCalls_;
  const SDL_Rect clip = DrawClip();
  if (clip.w <= 0 || clip.h <= 0) return;
  CountTriangles(vertices, indices, indexCount, clip);
  TexelView texels;
  bool readable = true;
  if (texture) {
    readable = Texels(texture, texels);
    // With a texture, its own blend mode replaces the one passed in, as SDL_RenderGeometry does;
    // the argument matters only for untextured triangles.
    SDL_GetTextureBlendMode(texture, &blend);
  }
  if (readable && RasterizeTriangles(texture ? &texels : nullptr, vertices, vertexCount, indices, indexCount, blend,
                                     clip, *surface_)) {
    ++own_;
    return;
  }
  if (!ToSdl()) return;
  if (!texture) SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
  SDL_RenderFlush(renderer_);
}

void SoftwareBackend::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& to, SDL_Color tint,
                           int flip) {
  if (!texture) return;
  ++drawCalls_;
  const SDL_Rect clip = DrawClip();
  if (clip.w <= 0 || clip.h <= 0) return;
  CountRect(to, clip);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  // Pictures are rasterised at the size they are drawn, so a copy within a
  // pixel of its source's size is taken as unscaled, at whole pixels.
  const int x0 = static_cast<int>(std::lround(to.x)), y0 = static_cast<int>(std::lround(to.y));
  // The size comes from the rounded edges, not the rounded width, so neighbouring copies meet.
  // With x 2.4 and width 10.3 the edges are 2 and 13, making 11; a source 10 wide is within one
  // pixel, so it is drawn unscaled, 10 wide from x = 2.
  SDL_Rect whole{x0, y0, static_cast<int>(std::lround(to.x + to.w)) - x0,
                 static_cast<int>(std::lround(to.y + to.h)) - y0};
  const bool unscaled = std::abs(whole.w - source.w) <= 1 && std::abs(whole.h - source.h) <= 1;
  if (unscaled) {
    whole.w = source.w;
    whole.h = source.h;
  }
  const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
  const SoftwarePixels* picture = pictures_.Find(texture);
  // The compositor only alpha-blends, and scales only pictures of one colour; the rest goes on to
  // CopyScaled.
  if (picture && blend == SDL_BLENDMODE_BLEND && (unscaled || picture->uniform())) {
    // SDL truncates a mirrored copy's rectangle to whole pixels, and rounds a plain one.
    const SDL_Rect dest = flip == SDL_FLIP_NONE ? whole
                                                : SDL_Rect{static_cast<int>(to.x), static_cast<int>(to.y),
                                                           static_cast<int>(to.w), static_cast<int>(to.h)};
    // A mirrored copy whose truncated size differs from the source's is refused here unless the
    // picture is uniform, and falls through to CopyScaled.
    if (Composite(*picture, {source, dest, tint, flipX, flipY, clip}, *surface_)) {
      ++own_;
      return;
    }
  }
  TexelView texels;
  if (Texels(texture, texels)) {
    // Opaque pictures at full opacity overwrite: no per-pixel blending.
    const SDL_BlendMode mode = blend == SDL_BLENDMODE_BLEND && tint.a == 255 &&
                                       SDL_GetTextureUserData(texture) == &kOpaqueTextureTag && !texels.premultiplied
                                   ? SDL_BLENDMODE_NONE
                                   : blend;
    const SDL_FRect dest = unscaled ? SDL_FRect{static_cast<float>(whole.x), static_cast<float>(whole.y),
                                                static_cast<float>(whole.w), static_cast<float>(whole.h)}
                                    : to;
    if (CopyScaled(texels, source, dest, tint, flipX, flipY, mode, clip, *surface_)) {
      ++own_;
      return;
    }
  }
  if (!ToSdl()) return;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopyExF(renderer_, texture, &source, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_RenderFlush(renderer_);
  // Modulation stays on a texture, so it is put back to neutral for whoever draws it next.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void SoftwareBackend::DrawMasked(const MaskedQuad& d, TextureCache&) {
  ++drawCalls_;
  SDL_Rect area{0, 0, 0, 0};
  // The whole visible region counts as covered, however little of it the sprite fills.
  if (!Overlap(d.region, DrawClip(), area)) return;
  coveredPixels_ += static_cast<long long>(area.w) * area.h;
  TexelView sprite;
  std::vector<MaskCover> covers;
  bool readable = Texels(d.texture, sprite);
  for (const MaskedQuad::Mask& m : d.masks) {
    MaskCover c{{}, {}};
    // One unreadable texture rules out the drawing. Unlike the other drawings this one is never
    // passed to SDL, not even on the output.
    readable = readable && Texels(m.texture, c.texels);
    std::copy(std::begin(m.corners), std::end(m.corners), c.corners);
    covers.push_back(c);
  }
  if (readable && DrawMaskedQuad(sprite, d.quad, covers, d.inside, area, *surface_)) {
    ++own_;
    return;
  }
  WarnLeftOut("for a masked sprite");
}

// Reads whatever is the current target. The rectangle must lie wholly inside it, otherwise nothing
// is written; an empty one inside succeeds. The buffer needs `pitch` bytes from one row to the
// next.
bool SoftwareBackend::ReadPixels(const SDL_Rect& rect, void* rgba, int pitch) {
  if (!surface_ || rect.x < 0 || rect.y < 0 || rect.w < 0 || rect.h < 0 || rect.x + rect.w > surface_->w ||
      rect.y + rect.h > surface_->h)
    return false;
  for (int y = 0; y < rect.h; ++y)
    std::memcpy(static_cast<uint8_t*>(rgba) + static_cast<ptrdiff_t>(y) * pitch,
                static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(rect.y + y) * surface_->pitch +
                    static_cast<ptrdiff_t>(rect.x) * 4,
                static_cast<size_t>(rect.w) * 4);
  return true;
}

// There is no window to show: the finished frame simply stays in the surface.
void SoftwareBackend::Present() {
  if (renderer_) SDL_RenderFlush(renderer_);
}

}  // namespace engine
