/*
 * Marks one point of a hole as covered once a paste blob touches it. Awake leaves the point
 * asleep, StartPasteDot turns on its collider and ring, and the first blob turns both off again
 * while paste stays true.
 */
#include "game/games/care/Dentist/PasteDot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

using namespace engine;

namespace Dentist {

void PasteDot::Awake() {
  col = Handle<CircleCollider2D>(GetComponent<CircleCollider2D>());
  if (CircleCollider2D* area = col.get()) area->SetEnabled(false);
  if (SpriteRenderer* m = marker.get()) m->SetEnabled(false);
}

void PasteDot::StartPasteDot() {
  // Covers a start that comes before Awake has found the collider.
  if (!col) col = Handle<CircleCollider2D>(GetComponent<CircleCollider2D>());
  if (CircleCollider2D* area = col.get()) area->SetEnabled(true);
  // The ring shows where paste must go from when the paste gun comes.
  if (SpriteRenderer* m = marker.get()) m->SetEnabled(!paste);
}

void PasteDot::OnTriggerEnter2D(Collider2D& other) {
  if (paste || other.gameObject().name != kPasteName) return;
  paste = true;
  if (CircleCollider2D* area = col.get()) area->SetEnabled(false);
  if (SpriteRenderer* m = marker.get()) m->SetEnabled(false);
}

}  // namespace Dentist
