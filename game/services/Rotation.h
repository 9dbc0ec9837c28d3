#pragma once
// Spins its object about the axis facing the viewer.
#include "engine/core/Component.h"

class Rotation : public engine::Component {
 public:
  float angle = 0;  // degrees per second, counter-clockwise

  void Update() override;
};
