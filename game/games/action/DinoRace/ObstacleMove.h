#pragma once
// A bumper on the ball board: it slides up from where it starts by `range`
// world units and back, evenly, at `velocity` units a second, and keeps doing so.
#include "engine/core/Component.h"

namespace DinoRace {

class ObstacleMove : public engine::Component {
 public:
  float velocity = 0.8f;
  float range = 1.2f;
  float initialY = 0;

  void Start() override;
  void Update() override;

 private:
  double startTime_ = 0;
};

}  // namespace DinoRace
