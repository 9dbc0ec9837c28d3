#pragma once
// A picture's alpha, which is what a Mask is shaped by: as a texture (white,
// with the picture's own alpha, rasterised at the size it covers on screen)
// that masked drawings take as their coverage, and sampled at a point for
// touches. A plain box (no picture: a white texture), a broken picture and a picture whose
// pixels cannot be read (a camera's target) cover their whole rectangle.
#include "engine/core/Math.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {

struct PictureSource;

class PictureAlpha {
 public:
  // Coverage good for drawing the whole picture over `drawnPixels`.
  static PictureTexture Coverage(TextureCache& textures, const PictureSource* source, Vector2 drawnPixels);
  // Alpha (0..1) at `uv` (0..1 of the whole picture, origin top-left).
  static float At(const PictureSource* source, Vector2 uv);
  // The side, in pixels, SVGs are rasterised at for sampling (the longer one).
  static constexpr int kSampleSide = 512;
};

}  // namespace engine
