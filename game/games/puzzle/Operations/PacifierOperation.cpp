/*
 * Passes a radish's presses and its contacts with the cloud on to the Controller, which does the
 * counting. onCloud records that the radish has arrived there, and on release MouseUp uses it to
 * choose between parking the radish and destroying it.
 */
#include "game/games/puzzle/Operations/PacifierOperation.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "game/games/puzzle/Operations/Controller.h"

using namespace engine;

namespace Operations {

void PacifierOperation::OnPointerDown(const PointerEventData& data) {
  if (Controller* c = cc().get()) c->BeginDrag(*this, data.pointerId);
}

void PacifierOperation::OnTriggerEnter2D(Collider2D& other) {
  // A second enter without an exit between them is not counted again.
  if (onCloud || !other.gameObject().CompareTag(kCloudTag)) return;
  if (Controller* c = cc().get()) c->RadishArrived(*this);
}

void PacifierOperation::OnTriggerExit2D(Collider2D& other) {
  if (!onCloud || !other.gameObject().CompareTag(kCloudTag)) return;
  if (Controller* c = cc().get()) c->RadishLeft(*this);
}

void PacifierOperation::MouseUp() {
  isDragging = false;
  Controller* c = cc().get();
  if (!onCloud || !c) {
    Destroy(gameObject());
    return;
  }
  // Held over the cloud while the last sum was eaten: it counts for this one.
  if (countedIn != c->sumNumber) {
    onCloud = false;
    c->RadishArrived(*this);
  }
  // With no place free the radish stays where it was let go and remains counted.
  if (GameObject* place = c->SetPos()) {
    transform().SetParent(&place->transform(), false);
    transform().SetLocalPosition({0, 0, 0});
  }
}

}  // namespace Operations
