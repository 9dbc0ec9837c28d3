/*
 * Runs the bound function after a completed tap, or does nothing when none is bound.
 */
#include "game/menus/ActionOnClickUI.h"

void ActionOnClickUI::OnPointerUpAsButton(const engine::PointerEventData&) {
  if (function) function();
}
