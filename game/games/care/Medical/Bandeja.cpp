/*
 * Keeps the controller's inBandeja flag true while the collider named Littlecoll is over the tray;
 * ToolReleased reads it to decide whether a held thorn is dropped there.
 */
#include "game/games/care/Medical/Bandeja.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Medical/Controller.h"

namespace Medical {

void Bandeja::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().name != "Littlecoll") return;
  if (Controller* c = Controller::controller().get()) c->inBandeja = true;
}

void Bandeja::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().name != "Littlecoll") return;
  if (Controller* c = Controller::controller().get()) c->inBandeja = false;
}

}  // namespace Medical
