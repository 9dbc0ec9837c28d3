#pragma once
// Glides its object around a centre on a slow figure-of-eight, so a round
// window can wander over the picture behind it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace playground {

class Drift : public engine::Component {
 public:
  engine::Vector2 centre;
  engine::Vector2 reach{1, 0.4f};  // world units either side
  float period = 6;                // seconds per figure

  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace playground
