#include "game/scenes/playground/Bumper.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace playground {

void Bumper::FixedUpdate() {
  auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!body || period <= 0) return;
  elapsed_ += engine::Time::fixedDeltaTime;
  // Eased so the paddle slows at each end instead of snapping round.
  float t = 0.5f - 0.5f * std::cos(2 * engine::kPi * (elapsed_ / period + phase));
  body->MovePosition(from + (to - from) * t);
}

}  // namespace playground
