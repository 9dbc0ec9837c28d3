/*
 * Drives the language screen from its fade-in to its removal. Opening raises the shared overlay
 * flag, and both ways out lower it again: closing fades the tint back and destroys the screen
 * after a delay, while choosing a language changes the profile and loads the menu anew. The tint
 * runs as a coroutine whose handle is kept, so that closing can stop a fade that is still going.
 */
#include "game/menus/Language.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/frame/Transition.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/services/ManagerSound.h"
#include "game/services/Overlay.h"
#include "game/services/Routines.h"

using engine::Color;
using engine::Time;

namespace {
// Gives the event a type of its own, by which the runtime's Service call finds it.
struct LanguageEvents {
  Language::LanguageEvent languageChange;
};
}  // namespace

Language::LanguageEvent& Language::OnLanguageChange() {
  return engine::Runtime::Current().Service<LanguageEvents>().languageChange;
}

void Language::Start() {
  Overlay::overlayOpened() = true;
  if (!subsceneParent) subsceneParent = engine::Handle<engine::GameObject>(gameObject());
  ManagerSound::PlayNarration(narration);
  MarkCurrent();
  // Has to be read before the fade starts, since the routine overwrites the picture's colour with
  // color1 on its first step and the target would be lost.
  if (engine::Image* tint = tintImage.get()) color2 = tint->color;
  tint_ = StartRoutine(TintRoutineIn(tintTime));
}

void Language::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) Close();
}

void Language::Close() {
  if (closing_) return;
  closing_ = true;
  Overlay::overlayOpened() = false;
  PlayClick();
  StopTouches();
  if (engine::Animator* a = animator.get()) a->Play("Out");
  tint_.Stop();  // a fade in still running would fight the fade out
  tint_ = StartRoutine(TintRoutineOut(tintTime));
  engine::Handle<engine::GameObject> target = subsceneParent;
  // The delay must outlast the fade: 0.42 s against 0.3 s by default, or the screen would
  // disappear half faded. The lambda holds its own handle to the target and does not need `this`.
  StartRoutine(Lumora::Routines::Do(removeDelay, [target] { engine::Destroy(target.get()); }));
}

void Language::CallbackLenguageButton(const std::string& code) {
  PlayClick();
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION, 0);
  // The profile changes before the event is raised, so a listener that reads it finds the result
  // of the change.
  ManagerUser::ChangeLanguage(code);
  if (!OnLanguageChange().Empty()) OnLanguageChange().Raise(code);
  engine::Log::Info("Language changed to: " + code);
  Overlay::overlayOpened() = false;
  // The scene change removes the screen with the old menu.
  Transition::Load("Menu");
}

engine::Routine Language::TintRoutineIn(float time) { return TintRoutine(color1, color2, time); }

engine::Routine Language::TintRoutineOut(float time) { return TintRoutine(color2, color1, time); }

engine::Routine Language::TintRoutine(Color from, Color to, float time) {
  float t = 0;
  // A time of zero or less skips the loop, so nothing is divided by zero and the target colour is
  // set at once.
  while (t < time) {
    if (engine::Image* tint = tintImage.get()) tint->color = Color::Lerp(from, to, std::clamp(t / time, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    t += Time::deltaTime;
  }
  if (engine::Image* tint = tintImage.get()) tint->color = to;
}

void Language::PlayClick() {
  if (Main* main = Main::Instance()) ManagerSound::PlayEffect(main->clickButtonMenu);
}

void Language::MarkCurrent() {
  const std::string& current = ManagerUser::UserInfo().Language;
  for (const Choice& choice : choices) {
    const bool inUse = choice.code == current;
    if (engine::GameObject* mark = choice.mark.get()) mark->SetActive(inUse);
    // Only the button in use gets a new picture; the others keep the one they were built with.
    if (engine::Image* button = choice.button.get(); button && inUse) button->sprite = currentButton;
  }
}

void Language::StopTouches() {
  engine::GameObject* root = subsceneParent ? subsceneParent.get() : &gameObject();
  for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}
