#pragma once
// Sprocket idles and blinks on two tracks; a tap makes him do his action
// (with its roar) and then go back to idling. The roar bursts stars from his
// head.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace playground {

class SprocketShow : public engine::Component {
 public:
  engine::Handle<engine::SkeletonAnimation> rig;
  engine::Handle<engine::ParticleSystem> roarBurst;
  int burstCount = 28;

  void Start() override;
  void OnPointerUpAsButton(const engine::PointerEventData& e) override;

  int roars() const { return roars_; }

 private:
  int roars_ = 0;
};

}  // namespace playground
