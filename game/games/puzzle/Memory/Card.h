#pragma once
// One card of the board. A tap turns it face up (through the card's
// CardFlip), and the turn's end tells the controller which picture it shows.
// A card out of play (not dealt, or one of a pair already found) is blocked.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/drawables/Sprite.h"

namespace engine {
class CardFlip;
}  // namespace engine

namespace Memory {

class Controller;

class Card : public engine::Component {
 public:
  int id = -1;   // picture number; the two cards of a pair share it
  int pos = -1;  // index in the controller's cards
  bool hidden = true;
  bool blocked = true;
  engine::Handle<Controller> controller;
  engine::Handle<engine::GameObject> front, back;
  engine::Handle<engine::CardFlip> flip;  // turns the object holding front and back
  float flipRevealTime = 0.4f;
  float flipCoverTime = 0.2f;
  bool fliping = false;

  void SetImage(int newId, int newPos, const engine::Sprite& image, engine::Handle<Controller> owner);
  // Face down at once.
  void TurnBack();
  // Face down, out of play.
  void Hide();
  // The found pair's little jump.
  void Action();
  // A turn face up (reveal) or down over `time` seconds; `endCallback` runs
  // when it is over.
  engine::Routine Flip(float time, bool reveal, std::function<void()> endCallback);

  void OnPointerUpAsButton(const engine::PointerEventData& data) override;
};

}  // namespace Memory
