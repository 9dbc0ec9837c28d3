/*
 * Turns the object every frame, while a wobble runs beside it as a routine that drives only the
 * scale.
 */
#include "game/scenes/demo/Spinner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace demo {

void Spinner::Update() { transform().Rotate(degreesPerSecond * engine::Time::deltaTime); }

void Spinner::Wobble() {
  // Ends a wobble still running, so two routines don't both set the scale.
  wobble_.Stop();
  wobble_ = StartRoutine(WobbleRoutine());
}

engine::Routine Spinner::WobbleRoutine() {
  const float duration = 0.5f;
  for (float t = 0; t < duration; t += engine::Time::deltaTime) {
    // Half a sine wave: the scale goes from 1 up to 1.25 at 0.25 s and back down.
    float s = 1 + 0.25f * std::sin(t / duration * engine::kPi);
    transform().SetLocalScale(s);
    co_await engine::NextFrame{};
  }
  // The last frame rarely lands exactly on the end, so the scale is set to 1 outright. That is
  // taken as the resting scale, whatever it was before.
  transform().SetLocalScale(1);
}

}  // namespace demo
