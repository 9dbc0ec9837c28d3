/*
 * Watches for tools dragged onto Nutmeg's collider and answers by phase: in ESTETOSCOPIO the touch
 * itself starts Controller::Interaction, while in OCULISTA it only raises OculistaIn, which
 * leaving lowers again.
 */
#include "game/games/care/Medical/NutmegInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Medical/Controller.h"

namespace Medical {

void NutmegInteraction::Awake() {
  if (!col) col = engine::Handle<engine::BoxCollider2D>(GetComponent<engine::BoxCollider2D>());
}

void NutmegInteraction::OnTriggerEnter2D(engine::Collider2D& other) {
  Controller* c = Controller::controller().get();
  if (!c || !c->isDragging) return;
  if (c->currPhase == Controller::ESTETOSCOPIO && other.gameObject().name == "LittleMedicinalColl") {
    // Off before the call, so one placement starts the listening once.
    if (engine::BoxCollider2D* area = col.get()) area->SetEnabled(false);
    c->Interaction();
  } else if (c->currPhase == Controller::OCULISTA && other.gameObject().name == "EyeCol") {
    c->OculistaIn = true;
  }
}

void NutmegInteraction::OnTriggerExit2D(engine::Collider2D& other) {
  Controller* c = Controller::controller().get();
  if (c && c->currPhase == Controller::OCULISTA && other.gameObject().name == "EyeCol") c->OculistaIn = false;
}

}  // namespace Medical
