#pragma once
// A picture on a quad of its own: four corners in the object's local units
// and the part of the picture mapped onto them (a jigsaw piece showing its
// part of the whole picture, a card face, a stretched strip). Tinted by
// `color`, masked like a sprite.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/drawables/SpriteMaskInteraction.h"
#include "engine/render/textures/HeldPicture.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {

struct PictureSource;

class MeshRenderer : public Renderer {
 public:
  // An asset name, or a Texture2D's or RenderTexture's picture name.
  std::string picture;
  // Bottom-left, bottom-right, top-right, top-left, in local world units.
  std::array<Vector2, 4> corners{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  // The part of the picture shown, in 0..1 of the whole picture with the
  // origin at its top-left (as Sprite::uv()); corner 3 shows (x, y).
  Rect uv{0, 0, 1, 1};
  Color color = Color::White();
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // Corners of an upright rectangle (x, y is its bottom-left).
  void SetQuad(Rect localRect);
  // uv from a rectangle in the picture's natural pixels (origin top-left).
  void SetPixelRect(Rect pixels);

  void Draw(RenderContext& context) override;

  // The texture the last drawing used (tests and tools).
  PictureTexture lastTexture() const { return picture_.texture(); }

 private:
  HeldPicture picture_;
};

}  // namespace engine
