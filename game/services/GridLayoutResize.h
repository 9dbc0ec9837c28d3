#pragma once
// Fits the cells of a grid to its width: `cols` cells across, keeping the
// aspect of the designed cell. It can also grow the grid's rectangle to hold
// all of its children, down (`vertical`) or across (`horizontal`).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

// What every grid resizer is set up with (this one and the cross-promotion
// panel's copy); each keeps its own rectangle and aspect fields.
struct GridFitSettings {
  int rows = 1;
  int cols = 1;
  bool resizeWidthChildren = false;
  bool vertical = false;
  bool horizontal = false;
  engine::Handle<engine::GridLayoutGroup> grid;  // its own, when unset
  engine::Vector2 cellSize;                      // the designed cell; the grid's when unset
};

class GridLayoutResize : public engine::Component, public GridFitSettings {
 public:
  bool finished = false;
  engine::Handle<engine::RectTransform> rt;  // its own, when unset
  float ra = 1;                              // cell width / height

  void Awake() override;
  // Works the cells out again from the current width (owners call it after
  // changing the grid).
  void UpdateSize();

  // What every grid resizer does. Waking: the owner's own rectangle and grid
  // where unset, the designed cell from the grid where unset; logs the
  // warning "GridLayoutResize" and the cell's width, height and aspect, and
  // returns the aspect.
  static float Wake(engine::Component& owner, GridFitSettings& settings, engine::Handle<engine::RectTransform>& rect);
  // The fit: `cols` cells of `aspect` across the rectangle's width; with
  // `resizeWidthChildren` the rectangle grows to hold the owner's children
  // down and/or across. False, changing nothing, without a rectangle, a grid
  // or cells.
  static bool FitCells(const engine::Component& owner, const GridFitSettings& settings, engine::RectTransform* rect,
                       float aspect);
};
