#pragma once
// A point of a hole that the paste must cover: a blob from the paste gun
// (an object named "Paste") coming onto it covers it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/drawables/SpriteRenderer.h"

namespace Dentist {

class PasteDot : public engine::Component {
 public:
  static constexpr const char* kPasteName = "Paste";

  bool paste = false;
  engine::Handle<engine::CircleCollider2D> col;
  engine::Handle<engine::SpriteRenderer> marker;  // scene: the ring showing where paste goes, while it may

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void StartPasteDot();
};

}  // namespace Dentist
