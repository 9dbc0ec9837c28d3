#pragma once
// The filled bowl in the shop. Held, it follows its finger; let go on the
// customer (the area tagged "SmallDino") it is served; let go elsewhere it
// stays where it is.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"

namespace Pizza {

class ShopFeeder : public engine::Component {
 public:
  static constexpr std::string_view kCustomerTag = "SmallDino";

  bool inDino = false;
  engine::Vector3 mousePos;
  engine::Vector3 initPos;
  engine::Handle<engine::BoxCollider2D> col;  // scene

  void Start() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void CanPlace();
  void Placed(engine::Vector3 pos);
  bool held() const { return finger_ >= 0; }

 private:
  void LetGo();
  int finger_ = -1;
};

}  // namespace Pizza
