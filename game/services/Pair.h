#pragma once
// One point of a path the hand traces. A point marked `jump` ends a stroke:
// the hand goes on from the next point without tracing the gap.
#include "engine/core/Math.h"

struct Pair {
  engine::Vector2 pos;
  bool jump = false;
};
