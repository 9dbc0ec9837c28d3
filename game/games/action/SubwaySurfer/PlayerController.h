#pragma once
// The hero's side of the lane runner: its trigger area meets charging
// dinosaurs (a hit, then a knock-back while it blinks, untouchable) and
// radishes (a burst of coins). Nothing touches it while it blinks or after
// the game has ended.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/services/RunHandle.h"

namespace SubwaySurfer {

class Controller;

class PlayerController : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when the controller wakes
  static constexpr const char* kEnemyTag = "Enemy";
  static constexpr const char* kPickupTag = "SmallDino";

  // Scene data.
  float animTime = 0.4f;                                   // seconds of the knock-back
  float knockBack = 1.5f;                                  // world units the hero is pushed back
  engine::Handle<engine::SkeletonAnimation> meshRenderer;  // blinked while inmortal

  float initialX = 0;
  bool inmortal = false;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Routine HitPlayer();
  engine::Routine Intermitent();
};

}  // namespace SubwaySurfer
