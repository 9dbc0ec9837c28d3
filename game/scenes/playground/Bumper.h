#pragma once
// A kinematic paddle that glides back and forth between two points, so the
// balls have something lively to bounce off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace playground {

class Bumper : public engine::Component {
 public:
  engine::Vector2 from, to;
  float period = 3;  // seconds for a full there-and-back
  float phase = 0;   // 0..1 of the period to start at

  void FixedUpdate() override;

 private:
  float elapsed_ = 0;
};

}  // namespace playground
