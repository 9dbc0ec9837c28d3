/*
 * Turns height into sorting order by tenths: base 20 gives 8 at 1.2, 32 at -1.2.
 */
#include "game/games/action/SubwaySurfer/LaneDepth.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace SubwaySurfer {

void LaneDepth::LateUpdate() {
  if (engine::Renderer* r = target.get())
    r->sortingOrder = baseOrder - static_cast<int>(std::lround(transform().position().y * 10));
}

}  // namespace SubwaySurfer
