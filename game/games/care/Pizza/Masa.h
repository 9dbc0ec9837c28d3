#pragma once
// A dough ball on the shelf. A touch going down on it chooses it; the next
// touch on the board puts it there. Sent home, it slides back to its place.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/drawables/SpriteRenderer.h"

namespace Pizza {

class Masa : public engine::Component {
 public:
  engine::Vector3 startPos;
  engine::Handle<engine::Collider2D> col;         // scene
  engine::Handle<engine::SpriteRenderer> sr;      // scene
  std::string masaSprite;                         // scene: the base it makes
  engine::Handle<engine::SpriteRenderer> shadow;  // scene: shown while chosen
  float returnTime = 0.2f;

  void Start() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void ComeBack();
  engine::Routine MovementRoutine();

 private:
  engine::RoutineHandle moving_;
};

}  // namespace Pizza
