/*
 * Turns a press on a square into a move for the controller, and lets the square fall away and
 * return when the board is cleared.
 */
#include "game/games/puzzle/TicTacToe/Cell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/games/puzzle/TicTacToe/Controller.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace TicTacToe {
void Cell::Start() {
  startPos = transform().localPosition();
  // The speed belongs to the controller, so the cell that starts last sets it for all of them.
  if (Controller* c = cc().get()) c->fallSpeed = Random::Range(0.05f, 0.5f);
}

void Cell::OnPointerDown(const PointerEventData&) {
  Controller* c = cc().get();
  if (!c || !c->canPlay) return;
  c->PlayerMove(index);
  ManagerSound::PlayEffect(c->ownClick);
}

Routine Cell::FallAnim() {
  Handle<Cell> self(this);
  float elapsed = 0;
  // Time limits the loop, but each step is per frame: at speed 0.1 and 60 frames a second, a cell
  // drops about 12 units.
  while (elapsed < 2) {
    Controller* c = cc().get();
    float speed = c ? c->fallSpeed : 0;
    self->transform().SetLocalPosition(self->transform().localPosition() - Vector3{0, speed, 0});
    elapsed += Time::deltaTime;
    co_await NextFrame{};
  }
  self->transform().SetLocalPosition(self->startPos);
}

}  // namespace TicTacToe
