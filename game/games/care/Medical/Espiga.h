#pragma once
// A thorn stuck in Nutmeg's skin. Its area is off until the thorns' phase;
// the tweezers' tip touching it catches it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/SpriteRenderer.h"

namespace Medical {

class Espiga : public engine::Component {
 public:
  engine::Handle<engine::BoxCollider2D> col;
  engine::Handle<engine::SpriteRenderer> sprite;
  int caughtOrder = 60;  // scene: drawn over the tweezers once caught

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void StartSpiga();
  void Catch();
};

}  // namespace Medical
