#pragma once
// Pairs of face-down cards. The child turns two; a pair stays face up, two
// different pictures turn back after a pause. Each round deals more cards and
// the board (this object, which holds the card places) zooms out to show
// them. After `iterations` rounds the game is won; there is no defeat.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/drawables/Sprite.h"
#include "game/frame/Level.h"

class Hand;
class ProgressBar;

namespace Memory {

class Card;

class Controller : public Level {
 public:
  // The board's scale and position for one round.
  struct ConfigValues {
    float scale = 1;
    engine::Vector3 position;
  };

  // Scene data.
  Clip cardFlipSound;
  engine::Handle<ProgressBar> bar;
  engine::Handle<Hand> hand;
  std::vector<int> levels;  // cards of each round, even
  std::vector<ConfigValues> configValues;
  std::vector<engine::Sprite> images;
  std::vector<engine::Handle<engine::GameObject>> cards;
  engine::Handle<engine::SkeletonAnimation> anim;
  // Play state.
  int lastFliped = -1;  // picture of the card waiting for its partner
  int lastPos = -1;
  int pairsFound = 0;
  // Scene data.
  int pointsPair = 10;
  int pointsLevel = 20;
  float waitTimeOnError = 1;
  float zoomOutTime = 0.8f;
  // Cards dealt this round (the count asked for, unless there are fewer places).
  int dealt = 0;

  void CreateCards(int n);
  // A card has finished turning face up.
  void FlipCard(int id, int pos);
  // Cards face up, or turning up, that are not part of a found pair: a tap
  // while two are open does nothing.
  int OpenCards() const;
  Card* CardAt(int pos) const;

  engine::Routine CameraZoomOut(float time, ConfigValues value, std::function<void()> a);
  engine::Routine NextLevel();
  engine::Routine TurnBackOnError(int card1, int card2);

 protected:
  void Start2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;
};

}  // namespace Memory
