#pragma once
// The radish button: a press makes a new radish in the finger.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/RunHandle.h"

namespace engine {
class Animator;
}

namespace Operations {

class Controller;

class RaddishButt : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when it wakes
  engine::Handle<engine::Animator> anim;                                               // states "Pressed" and "Normal"

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
};

// The check button: the count on the cloud is the child's answer.
class CheckButton : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;  // state "Pressed"
  void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace Operations
