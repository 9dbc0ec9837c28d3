#pragma once
// Stretches its sprite to the width the main camera shows, keeping the
// object's former proportions between width, height and depth.
#include "engine/core/Component.h"

class FitWidth : public engine::Component {
 public:
  void Awake() override;
  void Fit();
};
