#include "game/scenes/DesplegableScene.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/Desplegable.h"

using namespace engine;

namespace scenes {
namespace {

constexpr int kTopBarCanvasOrder = 50;  // over scene UI, under the transition cover
const Color kPlumInk = Color::Rgb(0x4B2B4F);

const char* const kBar = "art/topbar/bar.svg";
const char* const kOptions = "art/ui/icon_options.svg";
const char* const kBack = "art/ui/icon_back.svg";
const char* const kLanguage = "art/ui/icon_language_label.svg";
const char* const kSoundOn = "art/ui/icon_sound_on.svg";
const char* const kSoundOff = "art/ui/icon_sound_off.svg";

// Design pixels. The corner buttons' disc is centred at (80, 80). The bar is
// placed by its right edge: at x 0 (closed) it is off the screen, open its
// left 80 px (free of sockets) slide under the corner button.
constexpr float kCornerMargin = 20;
constexpr float kButtonSize = 120;
constexpr float kBarCentreY = 80;
constexpr float kBarOpenRight = 480;
const Vector2 kBarSize{420, 140};
// The sockets of bar.svg, from its top-left corner.
constexpr float kLanguageSocketX = 140, kSoundSocketX = 280;

RectTransform& BarRect(GameObject& object, float right) {
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.pivot = {1, 0.5f};
  rect.anchoredPosition = {right, kBarCentreY};
  rect.sizeDelta = kBarSize;
  return rect;
}

// A round button with its picture, calling `onClick` when tapped.
Image& AddButton(GameObject& parent, const std::string& name, const char* picture, Vector2 centre,
                 std::function<void()> onClick) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  auto& rect = go.AddComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.anchoredPosition = centre;
  rect.sizeDelta = {kButtonSize, kButtonSize};
  auto& image = go.AddComponent<Image>(Sprite(picture));
  go.AddComponent<Button>().onClick.Add(std::move(onClick));
  return image;
}

Text& AddLanguageLabel(GameObject& button) {
  GameObject& go = GameObject::Create("Label", &button.transform());
  // The free box under the globe of icon_language_label.svg.
  go.AddComponent<RectTransform>().Place({0, 0}, {26, 58}, {68, 40});
  auto& label = go.AddComponent<Text>("EN");
  label.fontSize = 30;
  label.bestFit = true;
  label.minFontSize = 16;
  label.wrap = false;
  label.alignment = TextAlign::Center;
  label.verticalAlignment = VerticalAlign::Middle;
  label.color = Color::White();
  label.outlineColor = kPlumInk;
  label.outlineWidth = 3;
  return label;
}

void Build(Scene& scene) {
  GameObject& root = scene.CreateObject("Desplegable");
  root.AddComponent<Canvas>().sortingOrder = kTopBarCanvasOrder;
  auto& bar = root.AddComponent<Desplegable>();
  Handle<Desplegable> self(bar);
  auto call = [self](void (Desplegable::*callback)()) {
    return [self, callback] {
      if (Desplegable* d = self.get()) (d->*callback)();
    };
  };

  GameObject& sliding = GameObject::Create("BackgroundBar", &root.transform());
  bar.backgroundBar = BarRect(sliding, 0);
  sliding.AddComponent<Image>(Sprite(kBar));
  GameObject& marker = GameObject::Create("BackgroundBarOpened", &root.transform());
  bar.backgroundBarOpened = BarRect(marker, kBarOpenRight);
  marker.AddComponent<Image>(Sprite(kBar));

  // Laid out over the closed bar's sockets; the bar takes them on when it starts.
  const float closedLeft = -kBarSize.x;
  Image& language = AddButton(root, "LanguageButton", kLanguage, {closedLeft + kLanguageSocketX, kBarCentreY},
                              call(&Desplegable::CallbackLanguage));
  bar.languageButtonImage = language;
  bar.languageText = AddLanguageLabel(language.gameObject());
  bar.soundButtonimage = AddButton(root, "SoundButton", kSoundOn, {closedLeft + kSoundSocketX, kBarCentreY},
                                   call(&Desplegable::CallbackSound));
  bar.musicOnSprite = Sprite(kSoundOn);
  bar.musicOffSprite = Sprite(kSoundOff);

  const Vector2 corner{kCornerMargin + kButtonSize / 2, kCornerMargin + kButtonSize / 2};
  bar.optionsButton =
      AddButton(root, "OptionsButton", kOptions, corner, call(&Desplegable::CallbackOptions)).gameObject();
  bar.backButton = AddButton(root, "BackButton", kBack, corner, call(&Desplegable::CallbackBack)).gameObject();

  // Nothing shows until a scene picks its mode (the splash keeps it hidden).
  bar.SetMode(Desplegable::INVISIBLE);
}

}  // namespace

void RegisterDesplegableScene() {
  SceneRegistry::Instance().Register(
      "Desplegable",
      SceneBuilder{Build,
                   [] { return std::vector<std::string>{kBar, kOptions, kBack, kLanguage, kSoundOn, kSoundOff}; }});
}

}  // namespace scenes
