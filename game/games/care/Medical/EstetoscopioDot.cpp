/*
 * Passes a touch by the collider named "EstetosCol" to Controller::DotTouched, which decides
 * whether the spot counts.
 */
#include "game/games/care/Medical/EstetoscopioDot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Medical/Controller.h"

namespace Medical {

void EstetoscopioDot::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().name != "EstetosCol") return;
  if (Controller* c = Controller::controller().get()) c->DotTouched(*this);
}

}  // namespace Medical
