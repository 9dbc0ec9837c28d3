/*
 * Checks the ball's height on each physics step and, once it is at or below the limit, drops it
 * again from a random x.
 */
#include "game/scenes/playground/BallRecycler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

namespace playground {

void BallRecycler::FixedUpdate() {
  auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!body || body->position().y > fallLimit) return;
  body->SetPosition({engine::Random::Range(dropLeft, dropRight), dropHeight});
  // Replaces the speed gained in the fall, which would otherwise carry over into the new drop.
  body->SetVelocity({engine::Random::Range(-1.5f, 1.5f), 0});
  ++recycled_;
}

}  // namespace playground
