#pragma once
// The blood-pressure pump: each tap squeezes it ("Press").
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"

namespace Medical {

class Tension : public engine::Component {
 public:
  engine::Handle<engine::BoxCollider2D> col;
  engine::Handle<engine::Animator> anim;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void TensionOff();
};

}  // namespace Medical
