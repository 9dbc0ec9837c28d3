/*
 * Start places the hero and glimmets through the controller, doing nothing without one.
 */
#include "game/games/action/MazeCatch/LevelCreator.h"

#include "game/games/action/MazeCatch/Controller.h"

namespace MazeCatch {

void LevelCreator::Start() {
  if (Controller* c = cc().get()) c->SetPositions(playerPos, glimmetsPos);
}

}  // namespace MazeCatch
