#pragma once
// Floats its object gently around where it started: an ellipse of
// floatSpanX by floatSpanY, with a phase per axis drawn at start so that
// neighbours do not bob in step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ButtonAnim : public engine::Component {
 public:
  float speed = 1;
  float floatSpanY = 0.1f;
  float floatSpanX = 0.1f;
  engine::Vector2 range{0, 6.2831853f};  // lower and upper bound of the phases
  engine::Vector2 initialPos;
  engine::Vector2 randomRange;  // the phases of x and y

  void Start() override;
  void Update() override;

  // Where the object floats at `time` seconds of game time.
  engine::Vector3 PositionAt(float time) const;
};
