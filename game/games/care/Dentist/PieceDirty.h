#pragma once
// A bit of food left between the teeth. The tweezers' tip catches it; it
// waits wiggling ("Restos") and keeps still once caught ("Idle").
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Dentist {

class PieceDirty : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void StartAnim();
  void StopAnim();
};

}  // namespace Dentist
