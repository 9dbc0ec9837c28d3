/*
 * Holds the shared state of a rubbed spot: StartClean opens its area and marks it ready, and
 * Cleaned ends it.
 */
#include "game/games/care/Dentist/Clean.h"

#include "engine/core/GameObject.h"
#include "game/games/care/Dentist/Controller.h"

using namespace engine;

namespace Dentist {

CircleCollider2D* Clean::Area() {
  if (!col) col = Handle<CircleCollider2D>(GetComponent<CircleCollider2D>());
  return col.get();
}

void Clean::Awake() { Area(); }

void Clean::Start() {
  if (Controller* c = Controller::GetController()) timer = c->cleanTime;
}

void Clean::StartClean() {
  if (CircleCollider2D* area = Area()) area->SetEnabled(true);
  ready = true;
}

void Clean::Cleaned(bool coli) {
  // With coli false the contact area stays as it is; the spot still counts as cleaned.
  if (coli)
    if (CircleCollider2D* area = Area()) area->SetEnabled(false);
  timer = 0;
  cleaned = true;
}

}  // namespace Dentist
