/*
 * Opens the kitchen on a tap at the door, disabling its area first so that each PrepareToKitchen
 * allows a single opening.
 */
#include "game/games/care/Pizza/Tienda.h"

#include "game/games/care/Pizza/Controller.h"

using namespace engine;

namespace Pizza {

void Tienda::OnPointerDown(const PointerEventData&) {
  BoxCollider2D* area = col.get();
  if (!area || !area->enabled()) return;
  area->SetEnabled(false);
  if (Controller* c = Controller::GetController()) c->OpenCocina();
}

void Tienda::PrepareToKitchen() {
  if (BoxCollider2D* area = col.get()) area->SetEnabled(true);
}

}  // namespace Pizza
