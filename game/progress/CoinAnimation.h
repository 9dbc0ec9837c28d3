#pragma once
// One coin of a shower: it flies from `start` through `mid` to `end` along
// smooth curves of its local x and y (keys at 0, duration / 2 and duration),
// and when the flight ends (an event at `duration`) Die() bursts 7 stars at
// `end` and destroys the coin. The flight plays on game time.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

class CoinAnimation : public engine::Component {
 public:
  engine::Vector3 start, mid, end;
  float duration = 1;
  engine::Handle<engine::ParticleSystem> ps;  // the stars burst at the end

  // The coin's animation player: one clip of two curves and an event.
  struct Player {
    engine::AnimationCurve x, y;
    float eventTime = 0;
    float time = 0;
    bool playing = false;
  } anim;

  void Start() override;
  void Update() override;
  void Die();

 private:
  void Sample();
};
