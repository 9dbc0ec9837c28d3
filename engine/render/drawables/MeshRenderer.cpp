/*
 * Draws part of a picture on a freely shaped quad: the corners go to screen space, their size
 * there picks the texture's resolution, and the quad goes to the batch or, when masked, to the
 * mask compositor.
 */
#include "engine/render/drawables/MeshRenderer.h"

#include <algorithm>

#include "engine/assets/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/drawables/SpriteMaskCompositor.h"

namespace engine {

void MeshRenderer::SetQuad(Rect r) { corners = {{{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}}; }

void MeshRenderer::SetPixelRect(Rect pixels) {
  Vector2 size = Pictures::NaturalSize(picture);
  // Without a known size uv stays as it was. In a 256 x 128 picture, the rectangle (64, 32, 64,
  // 32) becomes 0.25 for all four values.
  if (size.x <= 0 || size.y <= 0) return;
  uv = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

void MeshRenderer::Draw(RenderContext& ctx) {
  if (picture.empty()) return;
  picture_.Source(picture);  // looks the picture up again only when it changed
  const Affine2D m = ctx.worldToScreen * transform().localToWorldMatrix();
  Vector2 screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = m.Apply(corners[static_cast<size_t>(i)]);
  if (!ctx.Visible(screen)) return;

  // Pixels the whole picture would cover at this size.
  Vector2 drawn{Vector2::Distance(screen[0], screen[1]) / std::max(std::fabs(uv.width), 1e-4f),
                Vector2::Distance(screen[1], screen[2]) / std::max(std::fabs(uv.height), 1e-4f)};
  // A quad 100 pixels wide that shows a quarter of the picture's width asks for 400 pixels.
  const PictureTexture& texture = picture_.Texture(ctx, drawn);
  if (!texture.texture) return;
  Rect part = texture.standIn ? Rect{0, 0, 1, 1} : uv;

  SDL_Color tint = ToSdl(color);
  // Corner 0 is the bottom-left while v grows downwards, so the bottom corners take yMax.
  SDL_Vertex v[4] = {MakeVertex(screen[0], tint, part.x, part.yMax()),
                     MakeVertex(screen[1], tint, part.xMax(), part.yMax()),
                     MakeVertex(screen[2], tint, part.xMax(), part.y), MakeVertex(screen[3], tint, part.x, part.y)};
  if (maskInteraction != SpriteMaskInteraction::None) {
    SpriteMaskCompositor::DrawQuad(ctx, texture.texture, v, maskInteraction, *this);
    return;
  }
  ctx.batch->AddQuad(texture.texture, v);
}

}  // namespace engine
