#pragma once
// Lays the active children of its object out in equal cells, row by row from
// the top-left, as Unity's GridLayoutGroup does with its default start corner
// and axis. Each child's RectTransform is anchored to the top-left corner and
// sized to the cell; its pivot is kept. The layout is applied when enabled and
// every LateUpdate, so it is in place before drawing, or at once with
// SetLayout().
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GridLayoutGroup : public Component {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Padding padding;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  // Flexible fits as many columns as the width holds.
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  // Where the block of cells sits in the padded rectangle: (0, 0) top-left,
  // (0.5, 0.5) centred.
  Vector2 childAlignment{0, 0};

  void OnEnable() override { SetLayout(); }
  void LateUpdate() override { SetLayout(); }
  void SetLayout();

  // Columns for this many children in the current rectangle.
  int ColumnCount(int children) const;
};

}  // namespace engine
