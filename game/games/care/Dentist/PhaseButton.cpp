/*
 * Animates a tapped button and passes its phase to Controller::ChangeTool, which may still turn
 * the tap down.
 */
#include "game/games/care/Dentist/PhaseButton.h"

#include "game/games/care/Dentist/Controller.h"

namespace Dentist {

void PhaseButton::OnPointerUpAsButton(const engine::PointerEventData&) {
  if (engine::Animator* a = anim.get()) a->Play("Pressed");
  if (Controller* c = Controller::GetController()) c->ChangeTool(phase);
}

}  // namespace Dentist
