#pragma once
// The cross-promotion panel's own grid resizer: on waking it notes the
// designed cell's aspect in the log; UpdateSize fits `cols` cells across the
// grid's width keeping that aspect (and may grow the rectangle to hold every
// entry). Nothing calls UpdateSize today: the panel's cells keep their size.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/GridLayoutResize.h"

namespace engine {
class RectTransform;
}  // namespace engine

class CrossPromoManagerGrid : public engine::Component, public GridFitSettings {
 public:
  engine::Handle<engine::RectTransform> rect;  // its own, when unset
  float aspectRatio = 1;                       // cell width / height

  void Awake() override;
  void UpdateSize();
};
