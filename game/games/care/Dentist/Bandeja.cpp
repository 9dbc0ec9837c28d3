/*
 * Keeps the controller's inBandeja flag in step with the tool tip entering and leaving the tray.
 * ToolReleased reads that flag to decide whether a held leftover is dropped there.
 */
#include "game/games/care/Dentist/Bandeja.h"

#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/ToolsMovement.h"

namespace Dentist {

void Bandeja::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!ToolsMovement::IsTip(other)) return;
  if (Controller* c = Controller::GetController()) c->inBandeja = true;
}

void Bandeja::OnTriggerExit2D(engine::Collider2D& other) {
  if (!ToolsMovement::IsTip(other)) return;
  if (Controller* c = Controller::GetController()) c->inBandeja = false;
}

}  // namespace Dentist
