/*
 * Translates touch events on a world button into animator triggers and runs the bound action when
 * a tap is completed.
 */
#include "game/menus/ButtonSprite.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/progress/Main.h"
#include "game/services/ManagerSound.h"

void ButtonSprite::Awake() { anim = GetComponent<engine::Animator>(); }

void ButtonSprite::Trigger(const char* name) {
  // A button without an animator still works; it just shows no states.
  if (auto* a = anim.get()) a->SetTrigger(name);
}

void ButtonSprite::OnPointerDown(const engine::PointerEventData&) {
  clicked = true;
  Trigger("Pressed");
}

// A touch that slid off and comes back finds `clicked` still set and shows the button pressed
// again, not merely highlighted.
void ButtonSprite::OnPointerEnter(const engine::PointerEventData&) { Trigger(clicked ? "Pressed" : "Highlighted"); }

// A highlight still waiting would otherwise play after the button let go.
void ButtonSprite::OnPointerExit(const engine::PointerEventData&) {
  Trigger("Normal");
  if (auto* a = anim.get()) a->ResetTrigger("Highlighted");
}

// Wherever the touch that went down here ends.
void ButtonSprite::OnPointerUp(const engine::PointerEventData&) {
  Trigger("Normal");
  clicked = false;
}

void ButtonSprite::OnPointerUpAsButton(const engine::PointerEventData&) {
  // Without a bound action the tap makes no click sound either.
  if (!onClick) return;
  if (Main* main = Main::Instance(); main && main->clickButtonMenu) ManagerSound::PlayEffect(main->clickButtonMenu);
  onClick();
  Trigger("Normal");
  clicked = false;
}
