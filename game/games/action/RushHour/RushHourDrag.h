#pragma once
// One vehicle of the traffic jam. A finger that presses it drags it along its
// axis (x when canX, else y); the physics step moves it, so it stops where
// another vehicle or the board's rim is in the way. Let go, it slides onto the
// nearest place where it fits. At rest it is a kinematic body the moving one
// cannot push; while it moves it is dynamic.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/services/RunHandle.h"

namespace engine {
class Rigidbody2D;
}

namespace RushHour {

class Controller;

class RushHourDrag : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when the controller wakes
  static constexpr const char* kHeroTag = "Player";

  // Scene data.
  bool canX = true;
  float cell = 1;                                    // kept for scene data; not read
  float halfLength = 1;                              // world units from its centre to its front, along its axis
  engine::Handle<engine::SkeletonAnimation> driver;  // optional: "action", "idle"

  // Drag state.
  bool isDragging = false;
  engine::Vector2 offset;    // centre minus the touch point when grabbed
  engine::Vector2 startPos;  // the touch point when grabbed
  engine::Vector2 endPos;    // where it would be at release
  int pointerId = 0;         // the finger that holds it

  void OnCloned(const engine::CloneMap& map) override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void FixedUpdate() override { ++fixedSteps_; }
  void Update() override;

  bool sliding() const { return slide_.IsRunning(); }
  // Whether its centre fits on a snap point: its ends on the board's lines
  // and inside the board.
  bool Fits(engine::Vector3 point) const;
  // Leaves the physics for good (the hero's car driving out).
  void Leave();

 private:
  engine::Rigidbody2D* body() const;
  void SetMoving(bool moving);
  // Asks the physics step to move it towards `target` along its axis, at most
  // kMaxStep at a time, so a fast finger never makes it jump through another.
  void MoveTowards(engine::Vector2 target);
  void Release(engine::Vector2 touch);
  engine::Routine Slide(engine::Vector2 target);

  engine::RoutineHandle slide_;
  int64_t fixedSteps_ = 0;
  engine::Vector2 lastTouch_;
};

}  // namespace RushHour
