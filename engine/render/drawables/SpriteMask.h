#pragma once
// A shape that shows or hides parts of masked sprites. The mask itself is
// not drawn: where its sprite's alpha is above alphaCutoff it covers, and a
// SpriteRenderer (or MeshRenderer) whose maskInteraction is
// VisibleInsideMask shows only where some mask covers it, VisibleOutsideMask
// only where none does. Renderers with None ignore masks.
//
// A mask acts on every masked renderer, or, with isCustomRangeActive, only on
// those whose sorting layer and order lie above the back bound and at most
// the front bound.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/drawables/SpriteMaskInteraction.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {

struct PictureSource;
struct RenderContext;

class SpriteMask : public Component {
 public:
  SpriteMask();
  SpriteMask(const SpriteMask& other);
  ~SpriteMask() override;

  Sprite sprite;
  float alphaCutoff = 0.2f;
  bool isCustomRangeActive = false;
  SortingLayer frontSortingLayer, backSortingLayer;
  int frontSortingOrder = 0, backSortingOrder = 0;

  // Whether this mask acts on a renderer with that sorting layer and order.
  bool Affects(const SortingLayer& layer, int order) const;
  // The mask's corners in world units (bottom-left, bottom-right, top-right,
  // top-left).
  void GetWorldCorners(Vector2 (&corners)[4]) const;

  static const std::vector<SpriteMask*>& all();

  // Its shape as white with its covering alpha (0 or 255) drawn at the size
  // it covers on screen, and the part of that texture its sprite shows.
  // Empty without a picture.
  PictureTexture CoverageTexture(RenderContext& context, Vector2 drawnPixels, Rect& uv);

 private:
  const PictureSource* source_ = nullptr;
  uint64_t sourceGeneration_ = 0;
  std::string sourceName_;
};

}  // namespace engine
