#pragma once
// What GeometryBatch's files share: the switches for every batch and
// rectangle helpers. Not for use outside them.
#include <SDL_rect.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/software/DrawSignature.h"

namespace engine::batch {

// Switches shared by every batch (tests and benchmarks flip them).
inline bool gOwnCompositor = true;
inline bool gDamageTracking = true;
inline bool gVerifyDamage = false;
inline int gDamageMismatches = 0;

inline SDL_Rect PixelBox(float minX, float minY, float maxX, float maxY) {
  // One pixel of slack each way: rasterisers round at edges.
  const int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
  const int x1 = static_cast<int>(std::ceil(maxX)) + 1, y1 = static_cast<int>(std::ceil(maxY)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Overlap(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
  return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

}  // namespace engine::batch
