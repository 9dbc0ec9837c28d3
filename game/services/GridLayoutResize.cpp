/*
 * Sizes grid cells from the rectangle's width in two static steps that other resizers can share:
 * Wake fills in unset settings and returns the cell aspect, and FitCells applies them. Wake has to
 * come first, since FitCells looks nothing up itself.
 */
#include "game/services/GridLayoutResize.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void GridLayoutResize::Awake() {
  ra = Wake(*this, *this, rt);
  UpdateSize();
}

void GridLayoutResize::UpdateSize() {
  if (!FitCells(*this, *this, rt.get(), ra)) {
    engine::Log::Warning("GridLayoutResize: '" + gameObject().name + "' needs a rectangle, a grid and cells");
    return;
  }
  // Set only after a successful fit, and not cleared by a later failure.
  finished = true;
}

float GridLayoutResize::Wake(engine::Component& owner, GridFitSettings& settings,
                             engine::Handle<engine::RectTransform>& rect) {
  if (!rect) rect = owner.GetComponent<engine::RectTransform>();
  if (!settings.grid) settings.grid = owner.GetComponent<engine::GridLayoutGroup>();
  engine::Vector2& cell = settings.cellSize;
  // A zero cell size counts as unset. A 200 x 100 cell gives aspect 2; a cell with no height falls
  // back to 1.
  if (cell == engine::Vector2{} && settings.grid) cell = settings.grid->cellSize;
  const float aspect = cell.y != 0 ? cell.x / cell.y : 1;
  engine::Log::Warning("GridLayoutResize");
  std::ostringstream numbers;
  numbers << cell.x << " " << cell.y << " " << aspect;
  engine::Log::Info(numbers.str());
  return aspect;
}

bool GridLayoutResize::FitCells(const engine::Component& owner, const GridFitSettings& settings,
                                engine::RectTransform* rect, float aspect) {
  engine::GridLayoutGroup* layout = settings.grid.get();
  if (!rect || !layout || settings.cols <= 0 || settings.rows <= 0) return false;
  engine::Vector2 size = rect->size();
  // Each column gives up one spacing: width 800, 4 columns and spacing 10 make cells 190 wide, and
  // at aspect 2 they are 95 high.
  float cw = size.x / static_cast<float>(settings.cols) - layout->spacing.x;
  layout->cellSize = {cw, aspect != 0 ? cw / aspect : cw};
  if (settings.resizeWidthChildren) {
    // Counts the owner's direct children. With 8 of them in 4 columns, cells 95 high and spacing
    // 10, the height becomes 105 * 8 / 4 = 210.
    float n = static_cast<float>(owner.transform().childCount());
    if (settings.vertical) size.y = (layout->spacing.y + layout->cellSize.y) * n / static_cast<float>(settings.cols);
    if (settings.horizontal) size.x = (layout->spacing.x + layout->cellSize.x) * n / static_cast<float>(settings.rows);
    rect->SetSize(size);
  }
  return true;
}
