/*
 * Passes a touched sign's index to the controller, if there is one.
 */
#include "game/games/puzzle/Counting/Sign.h"

#include "game/games/puzzle/Counting/Controller.h"

namespace Counting {

void Sign::OnPointerDown(const engine::PointerEventData&) {
  if (Controller* c = cc().get()) c->CheckAnswer(index);
}

}  // namespace Counting
