#pragma once
// A world button whose looks are an animation controller: touch states set
// its triggers "Pressed", "Normal" and "Highlighted", and a completed tap
// plays the menu click and calls the bound action.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

class ButtonSprite : public engine::Component {
 public:
  std::function<void()> onClick;
  engine::Handle<engine::Animator> anim;
  bool clicked = false;  // the touch that is down went down on this button

  void Awake() override;
  void OnPointerDown(const engine::PointerEventData&) override;
  void OnPointerEnter(const engine::PointerEventData&) override;
  void OnPointerExit(const engine::PointerEventData&) override;
  void OnPointerUp(const engine::PointerEventData&) override;
  void OnPointerUpAsButton(const engine::PointerEventData&) override;

 private:
  void Trigger(const char* name);
};
