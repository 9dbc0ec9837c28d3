/*
 * Ends a layout when the hero's car enters the exit's trigger: it notifies the controller, tells
 * the car's drag to leave, then moves exit and car sideways together.
 */
#include "game/games/action/RushHour/Exit.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/games/action/RushHour/Controller.h"
#include "game/games/action/RushHour/RushHourDrag.h"

using namespace engine;

namespace RushHour {

// Layouts are played as copies, so `character` must point at the copy's runner, not the model's.
void Exit::OnCloned(const CloneMap& map) { map.Remap(character); }

void Exit::OnTriggerEnter2D(Collider2D& other) {
  GameObject& car = other.gameObject();
  if (used || !car.CompareTag(RushHourDrag::kHeroTag)) return;
  used = true;
  if (Controller* c = cc().get()) c->LevelCompleted();
  if (auto* drag = car.GetComponent<RushHourDrag>()) drag->Leave();
  StartRoutine(DriveOut(Handle<GameObject>(car)));
}

Routine Exit::DriveOut(Handle<GameObject> car) {
  Handle<Exit> self(this);
  if (SkeletonAnimation* runner = character.get()) runner->SetAnimation(0, "run", true);
  const Vector3 exitFrom = transform().position();
  const Vector3 carFrom = car ? car->transform().position() : Vector3{};
  // The lower limit prevents a division by zero below.
  const float distance = leaveDistance, time = std::max(leaveTime, 0.01f);
  // The first pass has k 0 and the last exactly 1, so the full distance is reached however long
  // the frames are.
  for (float t = 0;; t += Time::deltaTime) {
    const float k = std::clamp(t / time, 0.0f, 1.0f);
    self->transform().SetPosition({exitFrom.x + distance * k, exitFrom.y, exitFrom.z});
    // Tested every frame, as the car may be destroyed with its layout during the drive.
    if (car) car->transform().SetPosition({carFrom.x + distance * k, carFrom.y, carFrom.z});
    if (k >= 1) break;
    co_await NextFrame{};
  }
}

}  // namespace RushHour
