/*
 * Places the active children that have a RectTransform in a grid, filling each row before the
 * next. ColumnCount picks the number of columns from the constraint or the width; SetLayout
 * derives the rows, aligns the whole block in the padded rectangle and overwrites each child's
 * anchors, size and position. As this repeats every LateUpdate, values set on a child by hand do
 * not last.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int children) const {
  switch (constraint) {
    case Constraint::FixedColumnCount: return std::max(constraintCount, 1);
    case Constraint::FixedRowCount: {
      int rows = std::max(constraintCount, 1);
      // Rounds up: 7 children in 3 rows need 3 columns. The row count is an upper limit, since 4
      // children in 3 rows get 2 columns and so fill only 2 rows.
      return std::max((children + rows - 1) / rows, 1);
    }
    case Constraint::Flexible: break;
  }
  Rect r = RectTransform::ContentOf(gameObject()).rect;
  // n cells have n - 1 gaps, so one extra gap makes the width a multiple of the step. With cells
  // of 100 and spacing 10, a width of 320 gives 330 / 110 = 3.
  float usable = r.width - padding.left - padding.right + spacing.x;
  float step = cellSize.x + spacing.x;
  // A hair of tolerance, so a width made for exactly n cells holds n.
  int fit = step > 0 ? static_cast<int>(std::floor(usable / step + 1e-4f)) : children;
  return std::max(fit, 1);
}

void GridLayoutGroup::SetLayout() {
  if (!attached()) return;
  std::vector<RectTransform*> cells;
  for (Transform* child : transform().children()) {
    GameObject& g = child->gameObject();
    if (!g.activeSelf() || g.pendingDestroy()) continue;
    if (auto* rt = g.GetComponent<RectTransform>()) cells.push_back(rt);
  }
  // With no cells the column count below would be 0 and the row count would divide by it.
  if (cells.empty()) return;
  int n = static_cast<int>(cells.size());
  // Never more columns than cells, so alignment works on the width really used.
  int cols = std::min(ColumnCount(n), n);
  int rows = (n + cols - 1) / cols;

  Rect r = RectTransform::ContentOf(gameObject()).rect;
  Vector2 used{cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  Vector2 room{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
  // Children are anchored to the top-left corner, which is where their
  // positions are measured from.
  Vector2 start{padding.left + (room.x - used.x) * childAlignment.x,
                padding.top + (room.y - used.y) * childAlignment.y};
  for (int i = 0; i < n; ++i) {
    RectTransform& cell = *cells[static_cast<size_t>(i)];
    // With 3 columns, cell 5 lands in column 2 of row 1, both counted from 0.
    Vector2 corner{start.x + static_cast<float>(i % cols) * (cellSize.x + spacing.x),
                   start.y + static_cast<float>(i / cols) * (cellSize.y + spacing.y)};
    cell.SetAnchors({0, 0}, {0, 0});
    cell.sizeDelta = cellSize;
    // The position is that of the pivot, so the pivot's share of the cell is added to its corner.
    cell.anchoredPosition = corner + Vector2{cellSize.x * cell.pivot.x, cellSize.y * cell.pivot.y};
  }
}

}  // namespace engine
