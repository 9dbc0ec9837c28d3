/*
 * Tells the controller which pointer took the peel, by passing on its id.
 */
#include "game/games/care/Pizza/Pala.h"

#include "engine/input/PointerEventData.h"
#include "game/games/care/Pizza/Controller.h"

namespace Pizza {

void Pala::OnPointerDown(const engine::PointerEventData& data) {
  if (Controller* c = Controller::GetController()) c->PickPizza(data.pointerId);
}

}  // namespace Pizza
