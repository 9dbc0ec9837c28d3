#pragma once
// A number sign of a counting scene: a touch on it is the child's answer.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Counting {

class Controller;

class Sign : public engine::Component {
 public:
  static inline engine::Handle<Controller> cc;  // set when the controller wakes
  int index = 0;

  void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace Counting
