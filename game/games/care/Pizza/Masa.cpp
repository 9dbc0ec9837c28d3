/*
 * Reports touches on a dough to the controller and slides the dough back to where it stood at
 * Start.
 */
#include "game/games/care/Pizza/Masa.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/games/care/Pizza/Controller.h"

using namespace engine;

namespace Pizza {

void Masa::Start() { startPos = transform().position(); }

void Masa::OnPointerDown(const PointerEventData&) {
  if (Controller* c = Controller::GetController()) c->ClickMasa(*this);
}

void Masa::ComeBack() {
  // Ends a slide still under way, so two routines don't pull at the same dough.
  moving_.Stop();
  moving_ = StartRoutine(MovementRoutine());
}

Routine Masa::MovementRoutine() {
  const Vector3 from = transform().position();
  for (double t = 0; t < returnTime;) {
    t += Time::deltaTime;
    const float k = static_cast<float>(std::clamp(t / returnTime, 0.0, 1.0));
    transform().SetPosition(from + (startPos - from) * k);
    co_await NextFrame{};
  }
  transform().SetPosition(startPos);
  // The collider comes back on only after the whole slide, not when ComeBack is called.
  if (Collider2D* c = col.get()) c->SetEnabled(true);
}

}  // namespace Pizza
