#pragma once
// One of the bowls to choose from on the oven's counter: a tap chooses it.
#include "engine/core/Component.h"

namespace Pizza {

class FeederSelector : public engine::Component {
 public:
  int index = 0;  // scene

  void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace Pizza
