/*
 * Awake fills in whatever references the scene left unset, takes the aspect from the designed cell
 * and calls UpdateSize. UpdateSize checks the inputs and passes plain values to the static
 * FitCells, which does the arithmetic. The aspect is worked out in Awake, so UpdateSize keeps
 * using that one.
 */
#include "game/services/GridLayoutResize.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void GridLayoutResize::Awake() {
  if (!rt) rt = GetComponent<engine::RectTransform>();
  if (!grid) grid = GetComponent<engine::GridLayoutGroup>();
  // Read before UpdateSize runs, because FitCells overwrites the grid's own cell size.
  if (cellSize == engine::Vector2{} && grid) cellSize = grid->cellSize;
  ra = cellSize.y != 0 ? cellSize.x / cellSize.y : 1;
  engine::Log::Warning("GridLayoutResize");
  std::ostringstream numbers;
  numbers << cellSize.x << " " << cellSize.y << " " << ra;
  engine::Log::Info(numbers.str());
  UpdateSize();
}

void GridLayoutResize::UpdateSize() {
  engine::RectTransform* rect = rt.get();
  engine::GridLayoutGroup* layout = grid.get();
  // FitCells divides by both counts, so zero must stop here.
  if (!rect || !layout || cols <= 0 || rows <= 0) {
    engine::Log::Warning("GridLayoutResize: '" + gameObject().name + "' needs a rectangle, a grid and cells");
    return;
  }
  FitCells(*rect, *layout, {rows, cols, ra, resizeWidthChildren, vertical, horizontal},
           static_cast<int>(transform().childCount()));
  finished = true;
}

void GridLayoutResize::FitCells(engine::RectTransform& rect, engine::GridLayoutGroup& layout, const Fit& fit,
                                int children) {
  engine::Vector2 size = rect.size();
  // A 400 wide rectangle with 4 columns and spacing 10 gives 400 / 4 - 10 = 90.
  float cw = size.x / static_cast<float>(fit.cols) - layout.spacing.x;
  layout.cellSize = {cw, fit.aspect != 0 ? cw / fit.aspect : cw};
  if (fit.resizeWidthChildren) {
    float n = static_cast<float>(children);
    if (fit.vertical) size.y = (layout.spacing.y + layout.cellSize.y) * n / static_cast<float>(fit.cols);
    if (fit.horizontal) size.x = (layout.spacing.x + layout.cellSize.x) * n / static_cast<float>(fit.rows);
    rect.SetSize(size);
  }
}
