/*
 * Answers a tap on the pump, in the TENSION phase only, with the squeeze animation and a call to
 * the controller, until TensionOff closes the touch area.
 */
#include "game/games/care/Medical/Tension.h"

#include "game/games/care/Medical/Controller.h"

namespace Medical {

void Tension::OnPointerDown(const engine::PointerEventData&) {
  Controller* c = Controller::controller().get();
  if (!c || c->currPhase != Controller::TENSION) return;
  if (engine::Animator* a = anim.get()) a->Play("Press");
  c->PumpTapped();
}

void Tension::TensionOff() {
  if (engine::BoxCollider2D* area = col.get()) area->SetEnabled(false);
}

}  // namespace Medical
