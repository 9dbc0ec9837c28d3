#pragma once
// The peel that carries the pizza: a touch going down on its handle takes it.
#include "engine/core/Component.h"

namespace Pizza {

class Pala : public engine::Component {
 public:
  void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace Pizza
