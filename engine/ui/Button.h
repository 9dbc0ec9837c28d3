#pragma once
// A tappable UI element. It needs a Graphic (usually an Image) on the same
// object to be hit. While held it shrinks a little and darkens; released over
// itself it raises onClick. A button that is not interactable is dimmed and
// ignores the pointer.
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button : public Component {
 public:
  Event<> onClick;
  bool interactable = true;
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};
  Color disabledColor{0.75f, 0.75f, 0.75f, 0.6f};
  float pressedScale = 0.93f;

  bool pressed() const { return held_ && over_; }
  // Raises onClick as a tap would, if the button can be used.
  void Click();

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerUpAsButton(const PointerEventData&) override;
  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;
  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
  void OnDisable() override;

 private:
  void Refresh();
  bool held_ = false;
  bool over_ = false;
};

}  // namespace engine
