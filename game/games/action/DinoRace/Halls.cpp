/*
 * Takes a ball that rolls over the hole out of play and turns it into points. The trigger handler
 * freezes the ball at once, then a routine spread over frames moves and shrinks it, reports the
 * points to the controller and destroys it. Handles carry the hole and the ball across the frames.
 */
#include "game/games/action/DinoRace/Halls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/games/action/DinoRace/Controller.h"
#include "game/progress/Wallet.h"

using namespace engine;

namespace DinoRace {
namespace {

constexpr int kCoins = 50;

}  // namespace

void Halls::OnTriggerEnter2D(Collider2D& other) {
  GameObject& ball = other.gameObject();
  // One hole takes a ball: the first switches its shape off, a neighbour
  // told of the same ball in the same step finds it off.
  if (!ball.CompareTag("Ball") || !other.enabled()) return;
  other.SetEnabled(false);
  if (Rigidbody2D* body = ball.GetComponent<Rigidbody2D>()) {
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
  StartRoutine(Sink(Handle<GameObject>(ball)));
}

Routine Halls::Sink(Handle<GameObject> ball) {
  Handle<Halls> self(this);
  const Vector3 from = ball->transform().position();
  const Vector3 to = self->transform().position();
  const Vector3 size = ball->transform().localScale();
  for (int stage = 0; stage < 2; ++stage) {
    const float length = stage == 0 ? self->animTime : self->animTime / 2;
    float t = 0;
    do {
      co_await NextFrame{};
      // Either object may be destroyed while the routine waits, and then no points are given.
      if (!self || !ball) co_return;
      t += Time::deltaTime;
      // A zero length gives k = 1, so the stage ends in one frame; otherwise the clamp stops a
      // long frame overshooting.
      const float k = length > 0 ? std::clamp(t / length, 0.0f, 1.0f) : 1;
      if (stage == 0)
        ball->transform().SetPosition(Vector3::Lerp(from, {to.x, to.y, from.z}, k));
      else
        ball->transform().SetLocalScale(size * (1 - k));
    } while (t < length);
  }
  if (Controller* c = cc().get()) c->BallInHall(self->points);
  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(kCoins, {to.x, to.y, 0}, true);
  Destroy(ball.get());
}

}  // namespace DinoRace
