/*
 * Moves the object with the pointer while the grabbed point stays under the finger; drags and
 * releases without a preceding press are ignored.
 */
#include "game/scenes/demo/Draggable.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"

namespace demo {

void Draggable::OnPointerDown(const engine::PointerEventData& e) {
  engine::Vector3 p = transform().position();
  grabOffset_ = p - engine::Vector3(e.worldPosition);
  grabOffset_.z = 0;
  // The scale at pick-up is kept for the release: an object at 0.6 grows to 0.672 and returns to
  // 0.6.
  restScale_ = transform().localScale();
  transform().SetLocalScale(restScale_ * liftScale);
  held_ = true;
}

void Draggable::OnPointerDrag(const engine::PointerEventData& e) {
  if (!held_) return;
  engine::Vector3 p = engine::Vector3(e.worldPosition) + grabOffset_;
  // The pointer sets only x and y; the object keeps its own depth.
  p.z = transform().position().z;
  transform().SetPosition(p);
}

void Draggable::OnPointerUp(const engine::PointerEventData&) {
  if (!held_) return;
  held_ = false;
  transform().SetLocalScale(restScale_);
}

}  // namespace demo
