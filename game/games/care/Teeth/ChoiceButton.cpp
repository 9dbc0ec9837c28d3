/*
 * Passes a completed tap to the controller during the TEETH_CHOOSE step and ignores it otherwise;
 * index matters for brushes and pastes, not for Confirm.
 */
#include "game/games/care/Teeth/ChoiceButton.h"

#include "game/games/care/Teeth/Controller.h"

namespace Teeth {

void ChoiceButton::OnPointerUpAsButton(const engine::PointerEventData&) {
  Controller* c = Controller::GetController();
  if (!c || c->currentLevel != TEETH_CHOOSE || c->gameFinished) return;
  switch (kind) {
    case Kind::Brush: c->ChooseBrush(index); break;
    case Kind::Paste: c->ChoosePaste(index); break;
    case Kind::Confirm: c->PlayPasteAnimation(); break;
  }
}

}  // namespace Teeth
