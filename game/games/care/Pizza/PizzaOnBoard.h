#pragma once
// The pizza on the board, a child of the peel. It notes which area it lies in
// (the oven's mouth, the chosen bowl, the bin) and flies back home, alone or
// with its peel, when it is let go where nothing takes it.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/drawables/SpriteRenderer.h"

namespace Pizza {

class PizzaOnBoard : public engine::Component {
 public:
  static constexpr std::string_view kOvenTag = "Finish";
  static constexpr std::string_view kBowlTag = "Decoration";
  static constexpr std::string_view kBinTag = "dirty";

  engine::Handle<engine::Animator> anim;      // scene: "PizzaIn"
  engine::Handle<engine::SpriteRenderer> sr;  // scene
  engine::Vector3 startParentPos;             // the peel's place
  engine::Vector3 startPos;                   // the pizza's place (world); taken again once baked
  engine::Handle<engine::Collider2D> col;     // scene
  float returnTime = 0.2f;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void MasaAnimation();
  void SetVisible(bool b);
  void ComeBack(bool isParent);
  engine::Routine MovementRoutine();
  engine::Routine MovementParentRoutine();

 private:
  void Mark(const engine::Collider2D& other, bool inside);
  engine::RoutineHandle moving_;
};

}  // namespace Pizza
