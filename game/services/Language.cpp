/*
 * Runs the language screen from opening to removal. Start plays the narration and launches two
 * routines, one tinting the backdrop and one popping the panel in. From there the screen ends
 * either through Close, which reverses both effects and destroys the subscene after a delay, or
 * through a language choice, which stores the code, tells listeners and loads the menu scene. The
 * handles tint_ and pop_ keep the running routines so that Close can stop them before starting
 * their opposites.
 */
#include "game/services/Language.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/frame/Main.h"
#include "game/frame/Routines.h"
#include "game/frame/Transition.h"
#include "game/progress/ManagerUser.h"
#include "game/services/ManagerSound.h"
#include "game/services/Overlay.h"

using engine::Color;
using engine::Time;

namespace {

// Overshooting eases ("back"): the panel pops a little past its size.
constexpr float kBack = 1.70158f;
float EaseOutBack(float u) {
  float v = u - 1;
  return 1 + (kBack + 1) * v * v * v + kBack * v * v;
}
// Dips below 0 first: u = 0.5 gives about -0.09, so a closing panel swells slightly before it
// shrinks.
float EaseInBack(float u) { return (kBack + 1) * u * u * u - kBack * u * u; }

constexpr float kPopInFrom = 0.6f;  // panel scale the screen opens from
constexpr float kPopOutTo = 0.55f;  // and shrinks to while fading away

}  // namespace

void Language::Start() {
  Overlay::overlayOpened = true;
  if (!subsceneParent) subsceneParent = engine::Handle<engine::GameObject>(gameObject());
  ManagerSound::PlayNarration(narration);
  // The colour set on the image becomes the end of the fade in and the start of the fade out, so
  // it must be read before the tint routine first writes to the image.
  if (engine::Image* tint = tintImage.get()) color2 = tint->color;
  tint_ = StartRoutine(TintRoutineIn(tintTime));
  pop_ = StartRoutine(PopIn(popTime));
}

void Language::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) Close();
}

void Language::Close() {
  // Escape can be pressed again while the screen fades; the guard keeps the effects and the
  // removal from starting twice.
  if (closing_) return;
  closing_ = true;
  Overlay::overlayOpened = false;
  PlayClick();
  StopTouches();
  // PopIn and PlayOut both write the panel's scale, so the first must end before the second
  // starts.
  pop_.Stop();
  pop_ = StartRoutine(PlayOut(popTime));
  tint_.Stop();  // a fade in still running would fight the fade out
  tint_ = StartRoutine(TintRoutineOut(tintTime));
  engine::Handle<engine::GameObject> target = subsceneParent;
  // Timed by removeDelay alone, not by the end of the fades, so keep it in step with popTime and
  // tintTime.
  StartRoutine(Lumora::Routines::Do(removeDelay, [target] { engine::Destroy(target.get()); }));
}

void Language::CallbackLenguageButton(const std::string& code) {
  PlayClick();
  // Sounds outlive scene changes, so a narration left running would go on over the menu. The click
  // is an effect and is not cut off.
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION, 0);
  ManagerUser::ChangeLanguage(code);
  if (!OnLanguageChange.Empty()) OnLanguageChange.Raise(code);
  engine::Log::Info("Language changed to: " + code);
  Overlay::overlayOpened = false;
  // The scene change removes the screen with the old menu.
  Transition::Load("Menu");
}

engine::Routine Language::TintRoutineIn(float time) { return TintRoutine(color1, color2, time); }

engine::Routine Language::TintRoutineOut(float time) { return TintRoutine(color2, color1, time); }

engine::Routine Language::TintRoutine(Color from, Color to, float time) {
  float t = 0;
  while (t < time) {
    if (engine::Image* tint = tintImage.get()) tint->color = Color::Lerp(from, to, std::clamp(t / time, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    t += Time::deltaTime;
  }
  // Lands exactly on the end colour whatever the last frame's length; a time of 0 skips the loop
  // and jumps straight here.
  if (engine::Image* tint = tintImage.get()) tint->color = to;
}

engine::Routine Language::PopIn(float time) {
  for (float t = 0; t < time; t += Time::deltaTime) {
    // Fetched again on every step because the panel may be destroyed between frames.
    if (engine::GameObject* p = panel.get())
      p->transform().SetLocalScale(kPopInFrom + (1 - kPopInFrom) * EaseOutBack(t / time));
    co_await engine::NextFrame{};
  }
  if (engine::GameObject* p = panel.get()) p->transform().SetLocalScale(1.0f);
}

// The screen's "Out": the panel sinks back a little and fades away.
engine::Routine Language::PlayOut(float time) {
  engine::GameObject* target = panel.get();
  if (!target) co_return;
  // Remembers each graphic's own alpha so the fade scales it: one that starts at 0.5 is at 0.25
  // halfway, not brighter than designed.
  std::vector<Faded> faded;
  for (engine::Graphic* g : target->GetComponentsInChildren<engine::Graphic>(true))
    faded.push_back({engine::Handle<engine::Graphic>(*g), g->color.a});
  // Starts from the present scale, since Close may interrupt PopIn; a panel caught at 0.8 shrinks
  // from 0.8 without a jump.
  const float fromScale = target->transform().localScale().x;
  for (float t = 0; t < time; t += Time::deltaTime) {
    ApplyOut(faded, fromScale, t / time);
    co_await engine::NextFrame{};
  }
  ApplyOut(faded, fromScale, 1);
}

void Language::ApplyOut(const std::vector<Faded>& faded, float fromScale, float u) {
  if (engine::GameObject* p = panel.get())
    p->transform().SetLocalScale(fromScale + (kPopOutTo - fromScale) * EaseInBack(u));
  for (const Faded& f : faded)
    if (engine::Graphic* g = f.graphic.get()) g->color.a = f.alpha * (1 - u);
}

void Language::PlayClick() {
  if (Main* main = Main::Instance()) ManagerSound::PlayEffect(main->clickButtonMenu);
}

// Keeps the buttons from taking taps while the screen is still visible but closing.
void Language::StopTouches() {
  engine::GameObject* root = subsceneParent ? subsceneParent.get() : &gameObject();
  for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}
