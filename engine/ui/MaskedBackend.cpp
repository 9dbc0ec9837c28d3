/*
 * Draws a mask's children by turning each fill, copy and triangle into a quad that carries the
 * mask's coverage quads. MaskCoverage builds those quads from the mask's outline, and SetShape
 * stores them with their bounding box. Fill, Geometry and Copy all end in DrawPiece, which trims
 * the work to the pixels that can show and passes it to the output. SetShape has to come before
 * the drawing, since an empty shape draws nothing.
 */
#include "engine/ui/MaskedBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/textures/TextureCache.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PictureAlpha.h"

namespace engine {
namespace {

template <size_t N>
SDL_Rect Bounds(const SDL_Vertex (&v)[N]) {
  Vector2 p[N];
  for (size_t i = 0; i < N; ++i) p[i] = {v[i].position.x, v[i].position.y};
  const Rect b = Rect::Bounds(p);
  // Rounds outward so partly touched pixels are kept: x from 10.2 to 19.5 gives 10 and a width of
  // 10.
  const int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
  return {x0, y0, static_cast<int>(std::ceil(b.xMax())) - x0, static_cast<int>(std::ceil(b.yMax())) - y0};
}

}  // namespace

bool MaskCoverage(const Mask& mask, RenderContext& ctx, const Affine2D& toScreen, const Rect& rect,
                  std::vector<MaskedQuad::Mask>& out) {
  out.clear();
  Mask::Outline o;
  if (!mask.OutlineIn(rect, o)) return false;
  // Success with an empty list: handed to SetShape, it makes DrawPiece draw nothing.
  if (o.count < 3) return true;
  // The texture is chosen for the size the whole picture is drawn at.
  const Rect& r = o.picture;
  // The outline may show only part of the picture, so its size on screen is divided by the share
  // shown: 100 pixels showing half (0.5) means a whole picture 200 wide. The lower bound keeps an
  // empty share from dividing by zero.
  const Vector2 drawn{toScreen.ApplyVector({r.width, 0}).Length() / std::max(o.pictureUv.width, 1e-4f),
                      toScreen.ApplyVector({0, r.height}).Length() / std::max(o.pictureUv.height, 1e-4f)};
  if (!ctx.textures) return true;
  const PictureTexture cover = PictureAlpha::Coverage(*ctx.textures, o.source, drawn);
  if (!cover.texture) return true;
  const SDL_Color white{255, 255, 255, 255};
  auto vertex = [&](int i) { return MakeVertex(toScreen.Apply(o.local[i]), white, o.uv[i].x, o.uv[i].y); };
  // Four fan points are already a quad's corners in order, so a single coverage quad is enough.
  if (o.count == 4) {
    out.push_back({cover.texture, {vertex(0), vertex(1), vertex(2), vertex(3)}});
    return true;
  }
  // A pie: its fan's triangles, each as a quad with a repeated corner; the
  // backend shows what any of them covers.
  for (int i = 1; i + 1 < o.count; ++i)
    out.push_back({cover.texture, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 1)}});
  return true;
}

MaskedBackend::MaskedBackend(RenderBackend& output, GeometryBatch& outputBatch, TextureCache& textures,
                             Vector2 outputSize)
    : RenderBackend(output.renderer()),
      output_(output),
      outputBatch_(outputBatch),
      textures_(textures),
      outputBox_{0, 0, static_cast<int>(std::ceil(outputSize.x)), static_cast<int>(std::ceil(outputSize.y))} {
  // Starts from the target and clip already set on the output, so this backend reports the same
  // state from its first use.
  target_ = output.target();
  clipped_ = output.clip(clip_);
}

void MaskedBackend::SetShape(std::vector<MaskedQuad::Mask> shape) {
  shape_ = std::move(shape);
  shapeBox_ = {0, 0, 0, 0};
  for (size_t i = 0; i < shape_.size(); ++i) {
    const SDL_Rect b = Bounds(shape_[i].corners);
    if (i == 0)
      shapeBox_ = b;
    else
      SDL_UnionRect(&shapeBox_, &b, &shapeBox_);
  }
  // A shape wholly off the output leaves an empty box, and DrawPiece then finds no overlap for any
  // quad.
  if (!SDL_IntersectRect(&shapeBox_, &outputBox_, &shapeBox_)) shapeBox_ = {0, 0, 0, 0};
}

void MaskedBackend::SetTarget(SDL_Texture* texture) {
  output_.SetTarget(texture);
  target_ = texture;
  // The clip is read back from the output instead of being assumed to survive the change of
  // target.
  clipped_ = output_.clip(clip_);
}

void MaskedBackend::SetClip(const SDL_Rect* clip) {
  output_.SetClip(clip);
  clipped_ = output_.clip(clip_);
}

void MaskedBackend::DrawPiece(SDL_Texture* texture, const SDL_Vertex (&quad)[4]) {
  if (shape_.empty()) return;  // nothing of the shape is filled
  SDL_Rect region;
  const SDL_Rect box = Bounds(quad);
  // The region is what the quad, the shape and the clip have in common. With x ranges 0 to 100, 40
  // to 200 and 0 to 60, only 40 to 60 is left to draw; no overlap ends the call before the batch
  // is flushed.
  if (!SDL_IntersectRect(&box, &shapeBox_, &region)) return;
  SDL_Rect clip;
  if (output_.clip(clip) && !SDL_IntersectRect(&region, &clip, &region)) return;
  // Masked quads are drawn from texels: plain triangles take a white picture.
  if (!texture) texture = PictureAlpha::Coverage(textures_, nullptr, {}).texture;
  if (!texture) return;
  MaskedQuad drawing;
  drawing.texture = texture;
  std::copy(std::begin(quad), std::end(quad), drawing.quad);
  // Every piece takes the whole list of masks, because a quad may lie across several triangles of
  // a pie.
  drawing.masks = shape_;
  drawing.inside = true;
  drawing.region = region;
  outputBatch_.Flush();
  output_.DrawMasked(drawing, textures_);
}

void MaskedBackend::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode) {
  const float x1 = rect.x + rect.w, y1 = rect.y + rect.h;
  const SDL_Vertex quad[4] = {{{rect.x, rect.y}, color, {0, 0}},
                              {{x1, rect.y}, color, {1, 0}},
                              {{x1, y1}, color, {1, 1}},
                              {{rect.x, y1}, color, {0, 1}}};
  DrawPiece(nullptr, quad);
}

void MaskedBackend::Geometry(SDL_Texture* texture, SDL_BlendMode, const SDL_Vertex* v, int vertexCount,
                             const int* indices, int indexCount) {
  auto at = [&](int k) -> const SDL_Vertex* {
    // An index outside the vertices gives null, and the loop below skips that triangle instead of
    // reading past the array.
    const int i = indices[k];
    return i >= 0 && i < vertexCount ? &v[i] : nullptr;
  };
  // Indices left over after the last full three are ignored: seven indices make two triangles.
  for (int k = 0; k + 2 < indexCount; k += 3) {
    const SDL_Vertex *a = at(k), *b = at(k + 1), *c = at(k + 2);
    if (!a || !b || !c) continue;
    // Two triangles (a, b, c) and (a, c, d) make one quad, as batches add them.
    if (k + 5 < indexCount && indices[k + 3] == indices[k] && indices[k + 4] == indices[k + 2]) {
      // Indices 0 1 2 0 2 3 become the quad 0 1 2 3. The extra step of 3 and the loop's own pass
      // over both triangles. If the last index is out of range, the first triangle is still drawn
      // alone below.
      if (const SDL_Vertex* d = at(k + 5)) {
        const SDL_Vertex quad[4] = {*a, *b, *c, *d};
        DrawPiece(texture, quad);
        k += 3;
        continue;
      }
    }
    // The repeated corner gives a lone triangle the four corners DrawPiece takes, with no area
    // added.
    const SDL_Vertex triangle[4] = {*a, *b, *c, *c};
    DrawPiece(texture, triangle);
  }
}

void MaskedBackend::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& to, SDL_Color tint, int flip) {
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return;
  // Texels become fractions of the texture: x 64 in one 256 wide is 0.25. The check above keeps
  // the width and height from being zero here.
  float u0 = static_cast<float>(source.x) / static_cast<float>(w);
  float u1 = static_cast<float>(source.x + source.w) / static_cast<float>(w);
  float v0 = static_cast<float>(source.y) / static_cast<float>(h);
  float v1 = static_cast<float>(source.y + source.h) / static_cast<float>(h);
  // Flipping swaps the picture coordinates and leaves the corners in place, so the quad's bounds
  // stay the same.
  if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
  if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
  const float x1 = to.x + to.w, y1 = to.y + to.h;
  const SDL_Vertex quad[4] = {{{to.x, to.y}, tint, {u0, v0}},
                              {{x1, to.y}, tint, {u1, v0}},
                              {{x1, y1}, tint, {u1, v1}},
                              {{to.x, y1}, tint, {u0, v1}}};
  DrawPiece(texture, quad);
}

}  // namespace engine
