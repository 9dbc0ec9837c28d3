/*
 * Draws a sprite as one textured quad and answers bounds and hit tests for it. Draw finds the
 * picture through picture_, places the corners around the pivot, takes them to the screen, and
 * fetches a texture for the size covered there. The quad then goes to the batch, or to
 * SpriteMaskCompositor when a mask interaction is set. Draw and HitTest both build their corners
 * with LocalCorners and the flips, so the touched area follows the drawn one.
 */
#include "engine/render/drawables/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/drawables/SpriteMaskCompositor.h"

namespace engine {
namespace {

// Local corners in world units around the pivot, mirrored by the flips.
void LocalCorners(const Sprite& sprite, Vector2 pixelSize, bool flipX, bool flipY, Vector2 (&out)[4]) {
  float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
  Vector2 s = pixelSize / ppu;
  // A 200x100 picture at 100 pixels per unit with pivot (0.5, 0) spans x -1 to 1 and y 0 to 1.
  float x0 = -sprite.pivot.x * s.x, x1 = x0 + s.x;
  float y0 = -sprite.pivot.y * s.y, y1 = y0 + s.y;
  // Mirroring happens about the pivot, which is the local origin.
  if (flipX) {
    // With the pivot at the left edge, 0 to 2 becomes 0 to -2, so x1 may end up below x0; HitTest
    // therefore takes the min and max.
    x0 = -x0;
    x1 = -x1;
  }
  if (flipY) {
    y0 = -y0;
    y1 = -y1;
  }
  // The corner order stays fixed under flips. Texture coordinates are assigned by index, so
  // swapped positions are what mirrors the picture.
  out[0] = {x0, y0};
  out[1] = {x1, y0};
  out[2] = {x1, y1};
  out[3] = {x0, y1};
}

Vector2 PixelSizeOf(const Sprite& sprite, const PictureSource& source) {
  return sprite.rect ? Vector2{sprite.rect->width, sprite.rect->height} : source.size;
}

}  // namespace

Affine2D SpriteRenderer::LocalToWorld() const { return transform().localToWorldMatrix(); }

void SpriteRenderer::GetWorldCorners(Vector2 (&corners)[4]) const {
  LocalCorners(sprite, sprite.pixelSize(), false, false, corners);
  const Affine2D& m = LocalToWorld();
  for (Vector2& c : corners) c = m.Apply(c);
}

Rect SpriteRenderer::worldBounds() const {
  Vector2 c[4];
  GetWorldCorners(c);
  return Rect::Bounds(c);
}

bool SpriteRenderer::HitTest(Vector2 worldPoint) const {
  if (sprite.empty()) return false;
  const Affine2D& m = LocalToWorld();
  // An object scaled to zero on an axis has no inverse and cannot be hit.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  // In local space the rectangle is axis-aligned however the object is turned, so two range checks
  // are enough.
  Vector2 local = m.Inverse().Apply(worldPoint);
  Vector2 c[4];
  LocalCorners(sprite, sprite.pixelSize(), flipX, flipY, c);
  return local.x >= std::min(c[0].x, c[1].x) && local.x <= std::max(c[0].x, c[1].x) &&
         local.y >= std::min(c[0].y, c[3].y) && local.y <= std::max(c[0].y, c[3].y);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (sprite.empty()) return;
  const PictureSource& source = picture_.Source(sprite.picture);
  Vector2 local[4];
  LocalCorners(sprite, PixelSizeOf(sprite, source), flipX, flipY, local);
  const Affine2D m = ctx.worldToScreen * LocalToWorld();
  Vector2 screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = m.Apply(local[i]);
  // Leaving before the texture is fetched spares that work for sprites out of view.
  if (!ctx.Visible(screen)) return;

  // Texture coordinates of the part drawn.
  Rect uv{0, 0, 1, 1};
  if (source.ok && sprite.rect && source.size.x > 0 && source.size.y > 0)
    uv = {sprite.rect->x / source.size.x, sprite.rect->y / source.size.y, sprite.rect->width / source.size.x,
          sprite.rect->height / source.size.y};

  // Pixels the whole picture would cover at this scale.
  Vector2 drawn{Vector2::Distance(screen[0], screen[1]) / std::max(uv.width, 1e-4f),
                Vector2::Distance(screen[1], screen[2]) / std::max(uv.height, 1e-4f)};
  // The size passed is for the whole picture: a part half its width, drawn 100 pixels wide, asks
  // for 200.
  const PictureTexture& texture = picture_.Texture(ctx, drawn);
  if (!texture.texture) return;
  // A texture flagged this way is shown whole, without the sub-rectangle's coordinates.
  if (texture.standIn) uv = {0, 0, 1, 1};

  SDL_Color tint = ToSdl(color);
  // Picture rows run top-down while local y runs up.
  SDL_Vertex v[4] = {MakeVertex(screen[0], tint, uv.x, uv.yMax()), MakeVertex(screen[1], tint, uv.xMax(), uv.yMax()),
                     MakeVertex(screen[2], tint, uv.xMax(), uv.y), MakeVertex(screen[3], tint, uv.x, uv.y)};
  if (maskInteraction != SpriteMaskInteraction::None) {
    SpriteMaskCompositor::DrawQuad(ctx, texture.texture, v, maskInteraction, *this);
    return;
  }
  ctx.batch->AddQuad(texture.texture, v);
}

}  // namespace engine
