#pragma once
// Draws a sprite at its object's transform, tinted by `color`, optionally
// mirrored. World touches normally go to colliders (which take their touch
// order from the sprite on their object); a sprite with raycastTarget set is
// a pointer target itself, on its rotated and scaled rectangle. With a
// maskInteraction it shows only inside (or outside) the sprite masks that act
// on it (see SpriteMask).
#include <cstdint>
#include <string>

#include "engine/core/Hittable.h"
#include "engine/render/Renderer.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/drawables/SpriteMaskInteraction.h"
#include "engine/render/textures/HeldPicture.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {

struct PictureSource;

class SpriteRenderer : public Renderer, public Hittable {
 public:
  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  bool raycastTarget = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  void Draw(RenderContext& context) override;

  // The sprite's corners in world units (bottom-left, bottom-right,
  // top-right, top-left before flipping).
  void GetWorldCorners(Vector2 (&corners)[4]) const;
  // Axis-aligned world rectangle around the drawn sprite.
  Rect worldBounds() const;

  Space hitSpace() const override { return Space::World; }
  bool HitTest(Vector2 worldPoint) const override;
  int64_t hitOrder() const override { return drawOrder(); }
  bool hitEnabled() const override { return raycastTarget && !sprite.empty(); }

  // The texture the last drawing used (tests and tools).
  PictureTexture lastTexture() const { return picture_.texture(); }

 private:
  Affine2D LocalToWorld() const;
  // The picture and texture found last time, and what that depended on.
  HeldPicture picture_;
};

}  // namespace engine
