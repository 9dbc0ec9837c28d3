/*
 * Runs the top bar: it switches between its modes, slides the options bar in and out, and passes
 * back and language clicks on to the run's TopBar events. At awake it subscribes to level and
 * language events, and at start it puts the buttons on the sliding bar and hides them. A tap on
 * the options button starts a coroutine that moves and tints them over several frames. The
 * device's back key takes the same path as the back button, split over Update and LateUpdate.
 */
#include "game/menus/Desplegable.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/Level.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/User.h"
#include "game/services/ManagerSound.h"
#include "game/services/TopBar.h"

using engine::Color;
using engine::Vector2;

namespace {

void PlayMenuClick() {
  if (Main* main = Main::Instance(); main && main->clickButtonMenu) ManagerSound::PlayEffect(main->clickButtonMenu);
}

// Reparents a UI element without moving it on screen: its anchors now refer to
// the new parent's rectangle, so the anchored position is corrected by the
// difference.
void AttachKeepingPlace(engine::RectTransform& element, engine::RectTransform& parent) {
  // For example, an element centred at x 100 that lands at 130 under its new parent has 30 taken
  // off its anchored position. The centre must be read before SetParent, or the difference would
  // be zero.
  Vector2 before = element.canvasCenter();
  element.transform().SetParent(&parent.transform(), false);
  element.anchoredPosition += before - element.canvasCenter();
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

Desplegable::DesplegableEvent& Desplegable::ClickLanguage() { return TopBar::Current().clickLanguage; }
Desplegable::DesplegableEvent& Desplegable::ClickBack() { return TopBar::Current().clickBack; }

void Desplegable::OnAwakeCallback() {
  // The callbacks hold a handle instead of a bare pointer, because TopBar keeps its function even
  // after OnDestroy; once the bar is gone, that function answers null.
  engine::Handle<Desplegable> self(this);
  TopBar::Current().backButton = [self]() -> engine::GameObject* {
    Desplegable* bar = self.get();
    return bar ? bar->backButton.get() : nullptr;
  };
  Level::OnStart().Add(this, [self](Level& level) {
    if (Desplegable* bar = self.get()) bar->OnStartLevel(&level);
  });
  Level::OnEnd().Add(this, [self](Level& level) {
    if (Desplegable* bar = self.get()) bar->OnEndLevel(&level);
  });
  ManagerUser::OnLanguageChanged().Add(this, [self](const std::string&) {
    if (Desplegable* bar = self.get()) bar->UpdateLanguageText();
  });
}

void Desplegable::OnDestroy() {
  // Removes what OnAwakeCallback added under the same owner, `this`; a new subscription there
  // needs its counterpart here.
  Level::OnStart().RemoveOwner(this);
  Level::OnEnd().RemoveOwner(this);
  ManagerUser::OnLanguageChanged().RemoveOwner(this);
}

void Desplegable::Start() {
  // This element only marks where the opened bar ends up, so its x is taken and its picture is
  // switched off.
  if (auto* marker = backgroundBarOpened.get()) {
    xPos = marker->anchoredPosition.x;
    if (auto* picture = marker->GetComponent<engine::Image>()) picture->SetEnabled(false);
  }
  // The closed bar shows no buttons.
  TintButtons(Color::Clear());
  if (auto* bar = backgroundBar.get()) {
    // As children of the bar, the two buttons travel with it when Slide moves it.
    for (const auto& image : {languageButtonImage, soundButtonimage})
      if (auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr) AttachKeepingPlace(*rect, *bar);
  }
  // With zero the slide would end without a single step; the smallest
  // positive time gives it exactly one frame.
  if (desplegableTime == 0) desplegableTime = std::numeric_limits<float>::denorm_min();
  // The run may start in another language than the scene's label, or muted.
  UpdateLanguageText();
  ShowSound(ManagerSound::Muted());
}

void Desplegable::Update() {
  // The key is tested first, so the search for what lies over the button runs only on the frame of
  // a press.
  backKeyPressed_ = engine::Input::GetKeyDown(engine::Key::Escape) && BackButtonReachable();
}

void Desplegable::LateUpdate() {
  if (!backKeyPressed_) return;
  backKeyPressed_ = false;
  CallbackBack();
}

// Shown, and not under an overlay, a cover or an advert.
bool Desplegable::BackButtonReachable() const {
  engine::GameObject* back = backButton.get();
  if (!back || !back->activeInHierarchy()) return false;
  auto* rect = back->GetComponent<engine::RectTransform>();
  if (!rect) return false;
  // Asks what a tap on the middle of the button would hit. A picture or label inside the button
  // counts as the button; anything lying over it is found instead and blocks the key.
  engine::GameObject* hit = engine::FindPointerTarget(rect->canvasCenter(), std::nullopt);
  return hit && hit->transform().IsChildOf(back->transform());
}

// BACK and INVISIBLE differ only in the back button, and an unknown number changes nothing.
// `opened` is left alone, so a bar hidden while open is still open when OPTIONS shows it again.
void Desplegable::SetMode(int mode) {
  engine::GameObject* bar = backgroundBar ? &backgroundBar->gameObject() : nullptr;
  switch (mode) {
    case BACK:
    case INVISIBLE:
      SetActive(bar, false);
      SetActive(backButton.get(), mode == BACK);
      SetActive(optionsButton.get(), false);
      break;
    case OPTIONS:
      SetActive(bar, true);
      SetActive(backButton.get(), false);
      SetActive(optionsButton.get(), true);
      break;
    default: break;
  }
}

void Desplegable::CallbackOptions() {
  if (moving) return;
  // Set before the routine starts, because Slide clears it at its end; taps in between are dropped
  // so that two slides never move the bar at once.
  moving = true;
  StartRoutine(Slide());
  PlayMenuClick();
}

engine::Routine Desplegable::Slide() {
  // Read again for every slide, so a marker that has moved since Start still gives the right end
  // point.
  if (auto* marker = backgroundBarOpened.get()) xPos = marker->anchoredPosition.x;
  const bool opening = !opened;
  const Color from = opening ? Color::Clear() : Color::White();
  const Color to = opening ? Color::White() : Color::Clear();
  const Vector2 start = backgroundBar ? backgroundBar->anchoredPosition : Vector2{};
  const Vector2 target{opening ? xPos : 0.0f, start.y};
  // Closing, the buttons are gone by the middle of the slide.
  const float k = opening ? 1.0f : 2.0f;
  float t = 0;
  while (t < desplegableTime) {
    PlaceBar(start + (target - start) * std::clamp(t / desplegableTime, 0.0f, 1.0f));
    TintButtons(Color::Lerp(from, to, std::clamp(t * k / desplegableTime, 0.0f, 1.0f)));
    t += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  // The loop stops once the time is up without placing that last step, so the exact end position
  // and colour are set here.
  PlaceBar(target);
  TintButtons(to);
  moving = false;
  opened = !opened;
}

void Desplegable::PlaceBar(Vector2 position) {
  if (auto* bar = backgroundBar.get()) bar->anchoredPosition = position;
}

void Desplegable::TintButtons(Color color) {
  if (auto* label = languageText.get()) label->color = color;
  if (auto* image = languageButtonImage.get()) image->color = color;
  if (auto* image = soundButtonimage.get()) image->color = color;
}

void Desplegable::CallbackSound() {
  // The picture follows the state that Mute returns, and the click is requested after the change,
  // under the new sound setting.
  ShowSound(ManagerSound::Mute());
  PlayMenuClick();
}

void Desplegable::ShowSound(bool muted) {
  if (auto* image = soundButtonimage.get()) image->sprite = muted ? musicOffSprite : musicOnSprite;
}

void Desplegable::CallbackBack() {
  PlayMenuClick();
  if (!ClickBack().Empty()) ClickBack().Raise();
}

void Desplegable::CallbackLanguage() {
  PlayMenuClick();
  if (!ClickLanguage().Empty()) ClickLanguage().Raise();
}

void Desplegable::UpdateLanguageText() {
  auto* label = languageText.get();
  Main* main = Main::Instance();
  // With no label, no Main or no profile yet, the label keeps the text it has.
  if (!label || !main || !main->UserInfo) return;
  std::string code = main->UserInfo->Language;
  // Works on a copy, so "en" shows as "EN" while the profile keeps its own spelling. The unsigned
  // char matters because toupper is undefined for negative values.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  label->text = code;
}
