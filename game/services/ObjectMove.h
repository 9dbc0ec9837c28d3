#pragma once
// Drifts its object along a direction at a speed drawn once, when it starts,
// from a range.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ObjectMove : public engine::Component {
 public:
  struct FloatRange {
    float min = 0;
    float max = 0;
  };

  engine::Vector3 direction;
  FloatRange velocityRange;
  float velocity = 0;

  void Start() override;
  void Update() override;
  void SetVel(float v) { velocity = v; }

  // Unit length, or zero for a direction too short to have one.
  static engine::Vector3 Normalized(engine::Vector3 v);
};
