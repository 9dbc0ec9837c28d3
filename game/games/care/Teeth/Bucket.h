#pragma once
// The glass of water: pushed to the right by a finger along its own line,
// never back past where it started; past finalX it stops there and the
// gargling begins.
#include "engine/core/Component.h"

namespace Teeth {

class Bucket : public engine::Component {
 public:
  float finalX = 0;  // scene: the x where pushing ends
  bool isDragging = false;
  float initialX = 0;  // its x when the step begins: it goes no further left
  float offset = 0;
  int pointer = 0;

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

 private:
  void LetGo();
};

}  // namespace Teeth
