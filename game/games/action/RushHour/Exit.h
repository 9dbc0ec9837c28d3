#pragma once
// The way out of a layout: a trigger area past the board's edge. The hero's
// car reaching it solves the layout; the exit's character runs off and the
// car drives out with it. The exit leaves with its layout when the layout is
// replaced, never on its own.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/services/RunHandle.h"

namespace RushHour {

class Controller;

class Exit : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when the controller wakes

  // Scene data.
  engine::Handle<engine::SkeletonAnimation> character;  // "run"
  float leaveDistance = 10;                             // world units to the right
  float leaveTime = 1;                                  // seconds

  bool used = false;  // the hero's car came; later contacts do nothing

  void OnCloned(const engine::CloneMap& map) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Routine DriveOut(engine::Handle<engine::GameObject> car);
};

}  // namespace RushHour
