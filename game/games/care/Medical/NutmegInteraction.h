#pragma once
// Nutmeg's chest: the heart's stethoscope placed on it listens (phase 1);
// the eye light lying on it is ready to be let go (phase 3).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"

namespace Medical {

class NutmegInteraction : public engine::Component {
 public:
  engine::Handle<engine::BoxCollider2D> col;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace Medical
