/*
 * Builds the count-down as a small object tree: a root with the canvas and the CountDown, and
 * under it the badge, the counter label and the button. Add fills the component's handles as each
 * child is made, and the button's tap leads back to CountDown::Play, which takes over from there.
 */
#include "game/frame/CountDownBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace Lumora {
namespace {

const char* const kBadge = "art/countdown/counter_badge.svg";
const char* const kButton = "art/countdown/play_button.svg";
const char* const kTick = "sound/countdown_tick";
const char* const kGo = "sound/countdown_go";

// Design pixels, centred on the canvas. The badge's scallops show round the
// button; the label stays inside the badge's inner disc (200 px across).
const Vector2 kBadgeSize{300, 300};
// Leaves (300 - 240) / 2 = 30 px of the badge visible on each side.
const Vector2 kButtonSize{240, 240};
const Vector2 kLabelSize{190, 170};
constexpr float kFontSize = 150;
constexpr float kMinFontSize = 60;
constexpr float kOutline = 6;
const Color kPlumInk = Color::Rgb(0x4B2B4F);

RectTransform& Centred(GameObject& go, Vector2 size) {
  auto& rt = go.AddComponent<RectTransform>();
  rt.Place({0.5f, 0.5f}, {0, 0}, size);
  return rt;
}

}  // namespace

CountDown& CountDownBuilder::Add(Scene& scene, int sortingOrder) {
  GameObject& root = scene.CreateObject(kObjectName);
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  auto& countdown = root.AddComponent<CountDown>();
  countdown.countdownSFX = AudioClip::Load(kTick);
  countdown.countdownGoSFX = AudioClip::Load(kGo);
  // Stored in rising order although spoken falling, because Count looks up n - 1. goVoice stays
  // empty, so "GO!" has its sound effect but no narration.
  countdown.numberVoices = {"number_1", "number_2", "number_3"};

  GameObject& badge = GameObject::Create("CounterBadge", &root.transform());
  Centred(badge, kBadgeSize);
  badge.AddComponent<Image>(Sprite(kBadge)).raycastTarget = false;

  GameObject& label = GameObject::Create(kCounterName, &root.transform());
  Centred(label, kLabelSize);
  auto& text = label.AddComponent<Text>();
  text.fontSize = kFontSize;
  text.bestFit = true;  // "GO!" shrinks to the inner disc
  text.minFontSize = kMinFontSize;
  text.wrap = false;
  text.alignment = TextAlign::Center;
  text.verticalAlignment = VerticalAlign::Middle;
  text.color = Color::White();
  text.outlineColor = kPlumInk;
  text.outlineWidth = kOutline;
  // Hidden until Count activates it at the first step; until then the button has the badge to
  // itself.
  label.SetActive(false);
  countdown.counter = text;

  GameObject& button = GameObject::Create(kButtonName, &root.transform());
  Centred(button, kButtonSize);
  button.AddComponent<Image>(Sprite(kButton));
  // The tap handler keeps a handle instead of a reference, so a tap that arrives once the
  // count-down is gone resolves to null and does nothing.
  Handle<CountDown> self(countdown);
  button.AddComponent<Button>().onClick.Add([self] {
    if (CountDown* c = self.get()) c->Play();
  });
  countdown.playButton = button;
  return countdown;
}

// Pictures only: Add loads the two sounds itself.
std::vector<std::string> CountDownBuilder::Assets() { return {kBadge, kButton}; }

}  // namespace Lumora
