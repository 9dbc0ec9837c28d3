/*
 * Moves the free end of the spring through SetTarget, whether the path or a finger drives it, so
 * the joint, the marker and target_ agree. Update walks along the path while nothing is held, then
 * redraws the line from the body to the target. Letting go jumps to the nearest corner and resets
 * next_ and direction_ for the walk.
 */
#include "game/scenes/playground/MazeSpring.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/drawables/LineRenderer.h"

using engine::Vector2;

namespace playground {

void MazeSpring::Start() {
  if (!path.empty()) SetTarget(path.front());
}

void MazeSpring::Update() {
  if (!held_) Wander(engine::Time::deltaTime);
  auto* joint = spring.get();
  auto* l = line.get();
  if (joint && l) {
    Vector2 body(joint->transform().position());
    l->SetPositions({body, target_});
  }
}

void MazeSpring::Wander(float dt) {
  if (path.size() < 2) return;
  float step = wanderSpeed * dt;
  Vector2 p = target_;
  while (step > 0) {
    Vector2 goal = path[next_];
    float left = Vector2::Distance(p, goal);
    if (left > step) {
      p = p + (goal - p) * (step / left);
      break;
    }
    // The rest of the step carries on past the corner: with a step of 0.5 and 0.2 left, 0.3 goes
    // into the next leg.
    p = goal;
    step -= left;
    // Turn round at either end of the path.
    if ((direction_ > 0 && next_ + 1 >= path.size()) || (direction_ < 0 && next_ == 0)) direction_ = -direction_;
    next_ = static_cast<size_t>(static_cast<int>(next_) + direction_);
  }
  SetTarget(p);
}

void MazeSpring::SetTarget(Vector2 p) {
  target_ = p;
  if (auto* joint = spring.get()) {
    joint->SetConnectedAnchor(p);
    // A sleeping body isn't simulated, so without this it could ignore the moved anchor.
    if (auto* body = joint->gameObject().GetComponent<engine::Rigidbody2D>()) body->WakeUp();
  }
  if (auto* m = marker.get()) {
    engine::Vector3 at = m->transform().position();
    m->transform().SetPosition({p.x, p.y, at.z});
  }
}

void MazeSpring::OnPointerDown(const engine::PointerEventData& e) {
  held_ = true;
  SetTarget(e.worldPosition);
}

void MazeSpring::OnPointerDrag(const engine::PointerEventData& e) {
  if (held_) SetTarget(e.worldPosition);
}

void MazeSpring::OnPointerUp(const engine::PointerEventData&) {
  if (!held_ || path.empty()) {
    held_ = false;
    return;
  }
  held_ = false;
  // Carry on wandering from the path corner nearest to where the finger left.
  size_t nearest = 0;
  for (size_t i = 1; i < path.size(); ++i)
    if (Vector2::Distance(path[i], target_) < Vector2::Distance(path[nearest], target_)) nearest = i;
  SetTarget(path[nearest]);
  // From the last corner the walk has to go backwards, as there is no next one.
  direction_ = nearest + 1 < path.size() ? 1 : -1;
  next_ = static_cast<size_t>(static_cast<int>(nearest) + direction_);
}

}  // namespace playground
