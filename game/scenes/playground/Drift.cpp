/*
 * Places the object from elapsed time alone, so anything else that moves it in x or y is
 * overridden on the next frame.
 */
#include "game/scenes/playground/Drift.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace playground {

void Drift::Update() {
  elapsed_ += engine::Time::deltaTime;
  float a = 2 * engine::kPi * elapsed_ / period;
  engine::Vector3 p = transform().position();
  // The vertical wave runs twice as fast as the sideways one. With a period of 6, y peaks at 0.75
  // s and is back at the centre at 1.5 s, when x is furthest out.
  transform().SetPosition({centre.x + reach.x * std::sin(a), centre.y + reach.y * std::sin(2 * a), p.z});
}

}  // namespace playground
