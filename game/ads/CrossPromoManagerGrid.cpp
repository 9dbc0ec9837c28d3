#include "game/ads/CrossPromoManagerGrid.h"

#include "engine/core/GameObject.h"
#include "game/services/GridLayoutResize.h"

// The resizer's own waking and fit; unlike it, the panel's copy does not fit
// as it wakes, and a fit it cannot do is quiet.
void CrossPromoManagerGrid::Awake() { aspectRatio = GridLayoutResize::Wake(*this, rect, grid, cellSize); }

void CrossPromoManagerGrid::UpdateSize() {
  GridLayoutResize::FitCells(rect.get(), grid.get(),
                             {rows, cols, aspectRatio, resizeWidthChildren, vertical, horizontal},
                             static_cast<int>(transform().childCount()));
}
