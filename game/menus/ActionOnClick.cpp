/*
 * Runs the bound function on touch down; the test matters because calling an empty std::function
 * throws.
 */
#include "game/menus/ActionOnClick.h"

void ActionOnClick::OnPointerDown(const engine::PointerEventData&) {
  if (function) function();
}
