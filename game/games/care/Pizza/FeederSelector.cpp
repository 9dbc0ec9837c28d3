/*
 * Forwards a touch on a counter bowl to the controller as that bowl's index.
 */
#include "game/games/care/Pizza/FeederSelector.h"

#include "game/games/care/Pizza/Controller.h"

namespace Pizza {

void FeederSelector::OnPointerDown(const engine::PointerEventData&) {
  if (Controller* c = Controller::GetController()) c->SelectFeeder(index);
}

}  // namespace Pizza
