#pragma once
// Calls a bound action as soon as a touch goes down on its object (a world
// object with a sprite or a collider).
#include <functional>

#include "engine/core/Component.h"

class ActionOnClick : public engine::Component {
 public:
  std::function<void()> function;

  void OnPointerDown(const engine::PointerEventData&) override;
};
