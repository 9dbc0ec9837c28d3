#pragma once
// Lets the child pick up a world object and move it with a finger; it pops up
// a little while held so it is clear which one is taken.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace demo {

class Draggable : public engine::Component {
 public:
  float liftScale = 1.12f;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerDrag(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

  bool held() const { return held_; }

 private:
  engine::Vector3 grabOffset_;
  engine::Vector3 restScale_{1, 1, 1};
  bool held_ = false;
};

}  // namespace demo
