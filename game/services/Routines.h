#pragma once
// Delays and timed progress as routines; the caller starts them on one of its
// components, so they stop when that component goes away.
#include <functional>

#include "engine/core/Routine.h"

namespace Lumora {

using FloatMethod = std::function<void(float)>;
using Action = std::function<void()>;

class Routines {
 public:
  // Waits `wait` seconds of real time (not slowed by the time scale), then calls `a`.
  static engine::Routine Do(float wait, Action a);
  // From the next frame on, adds each frame's game time to t and calls
  // method(t / duration); ends after the first call with t >= duration. The
  // last value is 1 or more. A duration <= 0 ends at once without a call.
  static engine::Routine DoWhile(float duration, FloatMethod method);
  // DoWhile, then `a` once.
  static engine::Routine DoWhileDo(float duration, FloatMethod method, Action a);
};

}  // namespace Lumora
