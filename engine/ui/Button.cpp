/*
 * Turns pointer events into two flags, held and over, and shows them as a tint and a scale on the
 * same object. Refresh derives the look from the current fields and also runs every LateUpdate, so
 * changing `interactable` directly needs no further call.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Button::Click() {
  if (interactable && isActiveAndEnabled()) onClick();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!interactable) return;
  // A press implies the pointer is over the button, so it shows even without an earlier enter
  // event.
  held_ = over_ = true;
  Refresh();
}

void Button::OnPointerUp(const PointerEventData&) {
  held_ = false;
  Refresh();
}

void Button::OnPointerUpAsButton(const PointerEventData&) {
  held_ = false;
  Refresh();
  // Raised last, so handlers find the button already released.
  Click();
}

void Button::OnPointerEnter(const PointerEventData&) {
  over_ = true;
  Refresh();
}

void Button::OnPointerExit(const PointerEventData&) {
  // held_ stays set, so sliding back onto the button shows it pressed again.
  over_ = false;
  Refresh();
}

void Button::OnDisable() {
  // Clears the press and its look, so the button does not come back enabled still shrunk or dark.
  held_ = over_ = false;
  for (Graphic* g : gameObject().GetComponents<Graphic>()) g->stateTint = Color::White();
  if (auto* rt = GetComponent<RectTransform>()) rt->feedbackScale = {1, 1};
}

void Button::Refresh() {
  if (!attached()) return;
  Color tint = !interactable ? disabledColor : pressed() ? pressedColor : Color::White();
  for (Graphic* g : gameObject().GetComponents<Graphic>()) g->stateTint = tint;
  // A button made non-interactable while held returns to full size at once.
  float s = interactable && pressed() ? pressedScale : 1.0f;
  if (auto* rt = GetComponent<RectTransform>()) rt->feedbackScale = {s, s};
}

}  // namespace engine
