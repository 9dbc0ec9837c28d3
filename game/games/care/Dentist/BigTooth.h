#pragma once
// An enlarged tooth as the polisher sees it: it starts in its dirty colour
// and turns white while the held polisher rubs it, from the colour it had
// when the polisher came onto it, by the time spent in all.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"

namespace Dentist {

class BigTooth : public engine::Component {
 public:
  engine::Color dirtyColor{1, 1, 1, 1};              // scene
  engine::Handle<engine::ParticleSystem> particles;  // scene: the polish effect
  engine::Color currColor{1, 1, 1, 1};
  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Handle<engine::BoxCollider2D> col;  // scene
  float timerClean = 0;
  bool cleaned = false;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void StartBigTooth();
  void FinishBigTooth();
};

}  // namespace Dentist
