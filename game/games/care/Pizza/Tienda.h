#pragma once
// The shop's door to the kitchen: once the customer has shown its wish, a
// tap on it opens the kitchen.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"

namespace Pizza {

class Tienda : public engine::Component {
 public:
  engine::Handle<engine::BoxCollider2D> col;  // scene

  void OnPointerDown(const engine::PointerEventData& data) override;
  void PrepareToKitchen();
};

}  // namespace Pizza
