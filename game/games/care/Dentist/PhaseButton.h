#pragma once
// A button of the bar: a tap asks the controller for its phase's tool.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Dentist {

class PhaseButton : public engine::Component {
 public:
  int phase = 0;                          // 4 to 8
  engine::Handle<engine::Animator> anim;  // "Pressed" as it is tapped

  void OnPointerUpAsButton(const engine::PointerEventData& data) override;
};

}  // namespace Dentist
