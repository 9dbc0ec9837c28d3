/*
 * Works out a sprite's pixel size, its local rectangle around the pivot and its texture
 * coordinates, asking Pictures for the natural size where needed.
 */
#include "engine/render/drawables/Sprite.h"

#include "engine/assets/Pictures.h"

namespace engine {

Vector2 Sprite::pixelSize() const {
  if (empty()) return {};
  if (rect) return {rect->width, rect->height};
  return Pictures::NaturalSize(picture);
}

Rect Sprite::bounds() const {
  Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect Sprite::uv() const {
  if (!rect || empty()) return {0, 0, 1, 1};
  Vector2 full = Pictures::NaturalSize(picture);
  if (full.x <= 0 || full.y <= 0) return {0, 0, 1, 1};
  // A 64x64 part at (64, 0) of a 256x128 picture gives {0.25, 0, 0.25, 0.5}.
  return {rect->x / full.x, rect->y / full.y, rect->width / full.x, rect->height / full.y};
}

}  // namespace engine
