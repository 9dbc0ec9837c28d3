/*
 * Timed callbacks as coroutines; DoWhileDo awaits the whole of DoWhile before its final action.
 */
#include "game/services/Routines.h"

#include "engine/core/Time.h"

namespace Lumora {

engine::Routine Routines::Do(float wait, Action a) {
  co_await engine::RealSeconds{wait};
  if (a) a();
}

engine::Routine Routines::DoWhile(float duration, FloatMethod method) {
  if (duration <= 0) co_return;
  float t = 0;
  while (t < duration) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    // With a duration of 1 and frames of 0.4, method gets 0.4, 0.8, then 1.2.
    if (method) method(t / duration);
  }
}

engine::Routine Routines::DoWhileDo(float duration, FloatMethod method, Action a) {
  co_await DoWhile(duration, std::move(method));
  if (a) a();
}

}  // namespace Lumora
