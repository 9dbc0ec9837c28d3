/*
 * Works out the designed cell's aspect on waking and, when asked, passes it with the row and
 * column settings to the shared grid fitting code.
 */
#include "game/ads/CrossPromoManagerGrid.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/services/GridLayoutResize.h"

void CrossPromoManagerGrid::Awake() {
  if (!rect) rect = GetComponent<engine::RectTransform>();
  if (!grid) grid = GetComponent<engine::GridLayoutGroup>();
  if (cellSize == engine::Vector2{} && grid) cellSize = grid->cellSize;
  // A 260 by 300 cell gives about 0.867; a zero height gives 1 instead of dividing by zero.
  aspectRatio = cellSize.y != 0 ? cellSize.x / cellSize.y : 1;
  engine::Log::Warning("GridLayoutResize");
  std::ostringstream numbers;
  numbers << cellSize.x << " " << cellSize.y << " " << aspectRatio;
  engine::Log::Warning(numbers.str());
}

void CrossPromoManagerGrid::UpdateSize() {
  engine::RectTransform* r = rect.get();
  engine::GridLayoutGroup* g = grid.get();
  // Without both components and positive counts the layout is left untouched.
  if (!r || !g || cols <= 0 || rows <= 0) return;
  GridLayoutResize::FitCells(*r, *g, {rows, cols, aspectRatio, resizeWidthChildren, vertical, horizontal},
                             static_cast<int>(transform().childCount()));
}
