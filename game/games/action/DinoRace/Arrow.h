#pragma once
// The aiming arrow: it swings evenly between -maxAngle and +maxAngle degrees
// (0 points right), starting at -maxAngle, at `velocity` degrees a second.
#include "engine/core/Component.h"

namespace DinoRace {

class Arrow : public engine::Component {
 public:
  float maxAngle = 14;
  float velocity = 20;

  void Start() override;
  void Update() override;
  // The angle it points at now, degrees.
  float angle() const;

 private:
  double startTime_ = 0;
};

}  // namespace DinoRace
