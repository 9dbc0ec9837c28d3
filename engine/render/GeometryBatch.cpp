#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SoftwareCompositor.h"
#include "engine/render/SoftwarePixels.h"

namespace engine {

namespace {
// SDL takes vertex indices as int; batches stay far below this.
constexpr size_t kMaxVertices = 1 << 16;
// The software rasteriser multiplies four times a triangle's pixel area by a
// texel coordinate in an int; keep well inside that.
constexpr double kSoftwareBudget = 2.0e8;

float Cross(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return (b.position.x - a.position.x) * (c.position.y - a.position.y) -
         (b.position.y - a.position.y) * (c.position.x - a.position.x);
}

SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto avg = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {avg(a.color.r, b.color.r), avg(a.color.g, b.color.g), avg(a.color.b, b.color.b), avg(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool gOwnCompositor = true;
}  // namespace

void GeometryBatch::SetOwnCompositor(bool on) { gOwnCompositor = on; }
bool GeometryBatch::ownCompositor() { return gOwnCompositor; }

void GeometryBatch::SetTarget(SDL_Surface* surface) {
  Flush();
  target_ = surface && surface->format->format == SDL_PIXELFORMAT_RGBA32 ? surface : nullptr;
}

bool GeometryBatch::Composite(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& to, SDL_Color tint, int flip) {
  if (!gOwnCompositor || !target_ || SDL_MUSTLOCK(target_) || SDL_GetRenderTarget(renderer_)) return false;
  const SoftwarePixels* picture = SoftwarePixels::Find(texture);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (!picture || SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return false;
  float sx = 1, sy = 1;
  int lw = 0, lh = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (sx != 1 || sy != 1 || lw != 0 || lh != 0) return false;
  if (!picture->uniform() && (to.w != src.w || to.h != src.h)) return false;
  // Where SDL's software renderer would let the copy draw: the viewport,
  // narrowed by the clip rectangle (given relative to the viewport).
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  CompositeCopy copy{src,
                     {to.x + viewport.x, to.y + viewport.y, to.w, to.h},
                     tint,
                     (flip & SDL_FLIP_HORIZONTAL) != 0,
                     (flip & SDL_FLIP_VERTICAL) != 0,
                     viewport};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    clip.x += viewport.x;
    clip.y += viewport.y;
    if (!SDL_IntersectRect(&viewport, &clip, &copy.clip)) return true;
  }
  // What SDL still has queued lies under this copy.
  SDL_RenderFlush(renderer_);
  if (!engine::Composite(*picture, copy, *target_)) return false;
  ++drawCalls_;
  ++composited_;
  return true;
}

void GeometryBatch::SetRenderer(SDL_Renderer* renderer) {
  Flush();
  renderer_ = renderer;
  software_ = false;
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void GeometryBatch::Switch(SDL_Texture* texture) {
  if (texture != texture_ || vertices_.size() >= kMaxVertices) {
    Flush();
    texture_ = texture;
  }
}

void GeometryBatch::Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  Switch(texture);
  if (software_ && texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    float texels = static_cast<float>(std::max({w, h, 1}));
    for (int i = 0; i + 2 < indexCount; i += 3)
      AddSplit(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, 0);
    return;
  }
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

// Halves a triangle across its longest side until the software rasteriser
// can take it.
void GeometryBatch::AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float texels, int depth) {
  double area = std::fabs(Cross(a, b, c)) / 2;
  if (depth < 16 && 4.0 * area * 2 * texels > kSoftwareBudget) {
    auto len = [](const SDL_Vertex& p, const SDL_Vertex& q) {
      float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
      return dx * dx + dy * dy;
    };
    float ab = len(a, b), bc = len(b, c), ca = len(c, a);
    if (ab >= bc && ab >= ca) {
      SDL_Vertex m = Mid(a, b);
      AddSplit(a, m, c, texels, depth + 1);
      AddSplit(m, b, c, texels, depth + 1);
    } else if (bc >= ca) {
      SDL_Vertex m = Mid(b, c);
      AddSplit(a, b, m, texels, depth + 1);
      AddSplit(a, m, c, texels, depth + 1);
    } else {
      SDL_Vertex m = Mid(c, a);
      AddSplit(a, b, m, texels, depth + 1);
      AddSplit(m, b, c, texels, depth + 1);
    }
    return;
  }
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

// An upright quad with one colour and an upright texture rectangle is a
// plain (possibly mirrored) texture copy.
bool GeometryBatch::CopyUpright(SDL_Texture* texture, const SDL_Vertex (&c)[4]) {
  auto eq = [](float x, float y) { return std::fabs(x - y) < 1e-3f; };
  for (int i = 1; i < 4; ++i)
    if (!SameColor(c[0].color, c[i].color)) return false;
  // Either edge 0-1 is horizontal (and 1-2 vertical) or the other way round.
  bool horizontalFirst = eq(c[0].position.y, c[1].position.y) && eq(c[1].position.x, c[2].position.x) &&
                         eq(c[2].position.y, c[3].position.y) && eq(c[3].position.x, c[0].position.x);
  bool verticalFirst = eq(c[0].position.x, c[1].position.x) && eq(c[1].position.y, c[2].position.y) &&
                       eq(c[2].position.x, c[3].position.x) && eq(c[3].position.y, c[0].position.y);
  if (!horizontalFirst && !verticalFirst) return false;
  // Texture coordinates must follow the same edges.
  bool uvOk = horizontalFirst ? eq(c[0].tex_coord.y, c[1].tex_coord.y) && eq(c[1].tex_coord.x, c[2].tex_coord.x)
                              : eq(c[0].tex_coord.x, c[1].tex_coord.x) && eq(c[1].tex_coord.y, c[2].tex_coord.y);
  if (!uvOk) return false;
  // Corner 0 and its opposite corner 2 span the rectangle.
  float x0 = c[0].position.x, y0 = c[0].position.y, x1 = c[2].position.x, y1 = c[2].position.y;
  float u0 = c[0].tex_coord.x, v0 = c[0].tex_coord.y, u1 = c[2].tex_coord.x, v1 = c[2].tex_coord.y;
  if (eq(x0, x1) || eq(y0, y1)) return true;  // nothing to draw
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(u0, u1);
  }
  if (y1 < y0) {
    std::swap(y0, y1);
    std::swap(v0, v1);
  }
  int flip = SDL_FLIP_NONE;
  if (u1 < u0) {
    std::swap(u0, u1);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (v1 < v0) {
    std::swap(v0, v1);
    flip |= SDL_FLIP_VERTICAL;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
  src.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - src.y);
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  if (c[0].color.a == 0) return true;  // a covered-up cover: nothing to blend
  Flush();
  if (SDL_GetTextureUserData(texture) == &kPlainWhiteTextureTag) {
    // Stretching one pixel over a panel is the slowest copy there is.
    const SDL_Color k = c[0].color;
    SDL_FRect area = dst;
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderDrawBlendMode(renderer_, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    ++drawCalls_;
    return true;
  }
  // The rectangle a plain copy goes to: pictures are rasterised at the size
  // they are drawn, so a copy within a pixel of it is taken as unscaled.
  SDL_Rect whole{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                 static_cast<int>(std::lround(x1)) - static_cast<int>(std::lround(x0)),
                 static_cast<int>(std::lround(y1)) - static_cast<int>(std::lround(y0))};
  if (std::abs(whole.w - src.w) <= 1 && std::abs(whole.h - src.h) <= 1) {
    whole.w = src.w;
    whole.h = src.h;
  }
  // Unscaled, or a picture of one colour at any scale (a full-screen tint).
  if (flip == SDL_FLIP_NONE && Composite(texture, src, whole, c[0].color, flip)) return true;
  // SDL truncates a mirrored copy's float rectangle to whole pixels.
  const SDL_Rect mirrored{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                          static_cast<int>(dst.h)};
  if (flip != SDL_FLIP_NONE && Composite(texture, src, mirrored, c[0].color, flip)) return true;
  // Opaque pictures at full opacity overwrite: no per-pixel blending.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  const bool overwrite =
      blend == SDL_BLENDMODE_BLEND && c[0].color.a == 255 && SDL_GetTextureUserData(texture) == &kOpaqueTextureTag;
  if (overwrite) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, c[0].color.r, c[0].color.g, c[0].color.b);
  SDL_SetTextureAlphaMod(texture, c[0].color.a);
  if (flip == SDL_FLIP_NONE) {
    // SDL's software renderer sends every CopyEx through a scratch surface;
    // a plain copy blits straight, and unscaled it takes the fast path.
    SDL_RenderCopy(renderer_, texture, &src, &whole);
  } else {
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  if (overwrite) SDL_SetTextureBlendMode(texture, blend);
  // The modulation and blending were taken with the command; the texture stays neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  ++drawCalls_;
  return true;
}

void GeometryBatch::AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
  if (software_ && texture && renderer_ && CopyUpright(texture, corners)) return;
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  Add(texture, corners, 4, kQuad, 6);
}

void GeometryBatch::Flush() {
  if (!vertices_.empty() && renderer_) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
