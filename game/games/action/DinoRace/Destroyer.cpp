#include "game/games/action/DinoRace/Destroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace DinoRace {

void Destroyer::OnTriggerEnter2D(engine::Collider2D& other) {
  // Only stray balls: the board's own moving parts may pass near the edge.
  if (other.gameObject().CompareTag("Ball")) engine::Destroy(other.gameObject());
}

}  // namespace DinoRace
