#include "game/services/GridLayoutResize.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void GridLayoutResize::Awake() {
  ra = Wake(*this, rt, grid, cellSize);
  UpdateSize();
}

void GridLayoutResize::UpdateSize() {
  if (!FitCells(rt.get(), grid.get(), {rows, cols, ra, resizeWidthChildren, vertical, horizontal},
                static_cast<int>(transform().childCount()))) {
    engine::Log::Warning("GridLayoutResize: '" + gameObject().name + "' needs a rectangle, a grid and cells");
    return;
  }
  finished = true;
}

float GridLayoutResize::Wake(engine::Component& owner, engine::Handle<engine::RectTransform>& rect,
                             engine::Handle<engine::GridLayoutGroup>& grid, engine::Vector2& cellSize) {
  if (!rect) rect = owner.GetComponent<engine::RectTransform>();
  if (!grid) grid = owner.GetComponent<engine::GridLayoutGroup>();
  if (cellSize == engine::Vector2{} && grid) cellSize = grid->cellSize;
  const float aspect = cellSize.y != 0 ? cellSize.x / cellSize.y : 1;
  engine::Log::Warning("GridLayoutResize");
  std::ostringstream numbers;
  numbers << cellSize.x << " " << cellSize.y << " " << aspect;
  engine::Log::Info(numbers.str());
  return aspect;
}

bool GridLayoutResize::FitCells(engine::RectTransform* rect, engine::GridLayoutGroup* layout, const Fit& fit,
                                int children) {
  if (!rect || !layout || fit.cols <= 0 || fit.rows <= 0) return false;
  engine::Vector2 size = rect->size();
  float cw = size.x / static_cast<float>(fit.cols) - layout->spacing.x;
  layout->cellSize = {cw, fit.aspect != 0 ? cw / fit.aspect : cw};
  if (fit.resizeWidthChildren) {
    float n = static_cast<float>(children);
    if (fit.vertical) size.y = (layout->spacing.y + layout->cellSize.y) * n / static_cast<float>(fit.cols);
    if (fit.horizontal) size.x = (layout->spacing.x + layout->cellSize.x) * n / static_cast<float>(fit.rows);
    rect->SetSize(size);
  }
  return true;
}
