/*
 * Hands a completed tap on the tube to the controller, if one exists.
 */
#include "game/games/care/Teeth/PasteAnim.h"

#include "game/games/care/Teeth/Controller.h"

namespace Teeth {

void PasteAnim::OnPointerUpAsButton(const engine::PointerEventData&) {
  if (Controller* c = Controller::GetController()) c->TapTube();
}

}  // namespace Teeth
