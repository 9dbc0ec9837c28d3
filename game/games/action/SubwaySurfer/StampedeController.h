#pragma once
// One charging dinosaur: it runs left at a speed drawn when it starts and
// removes itself after timeAlive seconds.
#include "engine/core/Component.h"
#include "game/games/action/SubwaySurfer/Controller.h"

namespace SubwaySurfer {

class StampedeController : public engine::Component {
 public:
  FloatRange velocityRange{6, 8};  // world units per second
  float timeAlive = 5;
  float velocity = 0;

  void Start() override;
  void Update() override;
  void MultiplyVel(float m) { velocity *= m; }
};

}  // namespace SubwaySurfer
