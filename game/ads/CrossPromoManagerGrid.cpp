#include "game/ads/CrossPromoManagerGrid.h"

// The resizer's own waking and fit; unlike it, the panel's copy does not fit
// as it wakes, and a fit it cannot do is quiet.
void CrossPromoManagerGrid::Awake() { aspectRatio = GridLayoutResize::Wake(*this, *this, rect); }

void CrossPromoManagerGrid::UpdateSize() { GridLayoutResize::FitCells(*this, *this, rect.get(), aspectRatio); }
