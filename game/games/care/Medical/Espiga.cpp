/*
 * Turns a touch of the "Littlecoll" collider into a catch: StartSpiga switches on the area that
 * Awake turned off, the trigger offers the thorn to the Controller, and the Controller calls Catch
 * back if it accepts.
 */
#include "game/games/care/Medical/Espiga.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Medical/Controller.h"

using namespace engine;

namespace Medical {

void Espiga::Awake() {
  if (!col) col = Handle<BoxCollider2D>(GetComponent<BoxCollider2D>());
  if (!sprite) sprite = Handle<SpriteRenderer>(gameObject().GetComponentInChildren<SpriteRenderer>(true));
  if (BoxCollider2D* c = col.get()) c->SetEnabled(false);
}

void Espiga::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().name != "Littlecoll") return;
  if (Controller* c = Controller::controller().get()) c->CatchEspiga(*this);
}

void Espiga::StartSpiga() {
  if (BoxCollider2D* c = col.get()) c->SetEnabled(true);
}

void Espiga::Catch() {
  if (SpriteRenderer* s = sprite.get()) s->sortingOrder = caughtOrder;
  // A held thorn must not trigger again.
  if (BoxCollider2D* c = col.get()) c->SetEnabled(false);
}

}  // namespace Medical
