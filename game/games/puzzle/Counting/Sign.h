#pragma once
// A number sign of a counting scene: a touch on it is the child's answer.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/RunHandle.h"

namespace Counting {

class Controller;

class Sign : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when it wakes
  int index = 0;

  void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace Counting
