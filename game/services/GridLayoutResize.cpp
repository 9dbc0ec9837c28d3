#include "game/services/GridLayoutResize.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void GridLayoutResize::Awake() {
  if (!rt) rt = GetComponent<engine::RectTransform>();
  if (!grid) grid = GetComponent<engine::GridLayoutGroup>();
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
  if (!rect || !layout || cols <= 0 || rows <= 0) {
    engine::Log::Warning("GridLayoutResize: '" + gameObject().name + "' needs a rectangle, a grid and cells");
    return;
  }
  engine::Vector2 size = rect->size();
  float cw = size.x / static_cast<float>(cols) - layout->spacing.x;
  layout->cellSize = {cw, ra != 0 ? cw / ra : cw};
  if (resizeWidthChildren) {
    float n = static_cast<float>(transform().childCount());
    if (vertical) size.y = (layout->spacing.y + layout->cellSize.y) * n / static_cast<float>(cols);
    if (horizontal) size.x = (layout->spacing.x + layout->cellSize.x) * n / static_cast<float>(rows);
    rect->SetSize(size);
  }
  finished = true;
}
