#include "game/games/action/SubwaySurfer/PlayerController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/games/action/SubwaySurfer/Controller.h"
#include "game/games/action/SubwaySurfer/StampedeController.h"
#include "game/progress/Wallet.h"

using namespace engine;

namespace SubwaySurfer {

void PlayerController::Start() { initialX = transform().position().x; }

void PlayerController::OnTriggerEnter2D(Collider2D& other) {
  Controller* c = cc().get();
  if (inmortal || !c || c->gameFinished) return;
  GameObject& thing = other.gameObject();
  if (thing.CompareTag(kEnemyTag)) {
    if (!c->CollisionDetected()) return;
    if (auto* dino = thing.GetComponent<StampedeController>()) dino->MultiplyVel(2);
    StartRoutine(HitPlayer());
    StartRoutine(Intermitent());
  } else if (thing.CompareTag(kPickupTag)) {
    // A pickup is taken once: its area goes at once, so a second contact in
    // the same step (or another collider of the hero's) finds nothing to take.
    if (!other.enabled()) return;
    other.SetEnabled(false);
    if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(50, thing.transform().position(), true);
    Destroy(thing);
  }
}

Routine PlayerController::HitPlayer() {
  Handle<PlayerController> self(this);
  self->inmortal = true;
  const float x0 = self->initialX, x1 = self->initialX - self->knockBack;
  const float time = std::max(self->animTime, 0.01f);
  auto place = [self](float x) {
    const Vector3 p = self->transform().position();
    self->transform().SetPosition({x, p.y, 0});
  };
  for (float t = 0; t < time; t += Time::deltaTime) {
    place(x0 + (x1 - x0) * (t / time));
    co_await NextFrame{};
  }
  place(x1);
  co_await Seconds{static_cast<double>(time)};
  // Back at half speed: the way back takes 2 x animTime, then it stays as long again, still untouchable.
  for (float t = 0; t < 2 * time; t += Time::deltaTime * 0.5f) {
    place(x1 + (x0 - x1) * std::min(t / time, 1.0f));
    co_await NextFrame{};
  }
  place(x0);
  self->inmortal = false;
}

Routine PlayerController::Intermitent() {
  Handle<PlayerController> self(this);
  while (self->inmortal) {
    if (SkeletonAnimation* mesh = self->meshRenderer.get()) mesh->SetEnabled(!mesh->enabled());
    co_await Seconds{0.1};
  }
  if (SkeletonAnimation* mesh = self->meshRenderer.get()) mesh->SetEnabled(true);
}

}  // namespace SubwaySurfer
