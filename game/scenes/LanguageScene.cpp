#include "game/scenes/LanguageScene.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/Language.h"
#include "game/progress/Main.h"
#include "game/scenes/OverlayParts.h"
#include "game/services/Dict.h"

using namespace engine;
using scenes::overlayparts::AddLabel;
using scenes::overlayparts::kPlumInk;
using scenes::overlayparts::kTintPicture;

namespace scenes {
namespace {

constexpr int kLanguageCanvasOrder = 70;  // over the top bar (50), under the transition cover (100)
const Color kTint = Color::Rgb(0x4B2B4F, 0.55f);

const char* const kPanel = "art/language/panel.svg";
const char* const kButton = "art/language/language_button.svg";
const char* const kCurrentButton = "art/language/language_button_current.svg";
const char* const kCurrentTick = "art/language/current_tick.svg";
const char* const kClose = "art/language/icon_close.svg";
const char* const kNarration = "Narrations/en/language_choose";
const char* const kAnimation = "anim/language_screen";

// Design pixels. Two columns of five buttons in Main::Languages order, read
// row by row; the close button sits on the panel's top-right corner, clear of
// the buttons.
const Vector2 kPanelSize{1060, 650};
// From the panel's edge to where it is opaque on every side, its rounded
// corners included (panel.svg: a 6 px margin and corners of radius 64).
constexpr float kPanelOpaqueInset = 28;
const Vector2 kButtonSize{460, 100};
constexpr float kColumnGap = 40, kRowGap = 16;
constexpr float kFirstRowTop = 38;  // the panel's lip at the bottom takes 16 px
constexpr float kCloseSize = 120;
const Vector2 kCloseCentre{kPanelSize.x + 10, 10};
// The badge socket of language_button.svg and the box right of it for the name.
const Vector2 kBadgeCentre{52, 47};
constexpr float kBadgeSize = 80;
constexpr float kNameLeft = 104, kNameRight = 436, kNameTop = 8, kNameBottom = 84;
// The tick of the language in use sits on the button's top-right corner, in the gap above it.
const Vector2 kTickCentre{452, 16};
constexpr float kTickSize = 64;

// Each language's badge colour, so neighbours differ.
const char* BadgeFor(const std::string& code) {
  // Some pictures serve two codes, such as leaf for "pt" and "it", so check the neighbours when
  // the order of languages changes. A code that is not listed falls through to gold, the same as
  // "de".
  static const std::vector<std::pair<std::string, const char*>> badges = {
      {"es", "art/language/badge_tangerine.svg"}, {"en", "art/language/badge_ocean.svg"},
      {"de", "art/language/badge_gold.svg"},      {"fr", "art/language/badge_berry.svg"},
      {"pt", "art/language/badge_leaf.svg"},      {"la", "art/language/badge_teal.svg"},
      {"ru", "art/language/badge_lavender.svg"},  {"it", "art/language/badge_leaf.svg"},
      {"ko", "art/language/badge_ocean.svg"},     {"fa", "art/language/badge_teal.svg"},
  };
  for (const auto& [c, badge] : badges)
    if (c == code) return badge;
  return "art/language/badge_gold.svg";
}

// Persian has no display name of its own in the table, so its button
// carries one.
std::string ButtonLabel(const std::string& code) { return code == "fa" ? "فارسی" : Lumora::Dict::FromCode(code); }

std::string Upper(std::string code) {
  // toupper is undefined for negative char values, hence the unsigned char parameter. The string
  // is a copy, so the caller's code keeps its lower case.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return code;
}

void AddLanguageButton(GameObject& panel, Language& screenRef, const std::string& code, Vector2 topLeft) {
  Handle<Language> screen(screenRef);
  GameObject& go = GameObject::Create(code, &panel.transform());
  go.AddComponent<RectTransform>().Place({0, 0}, topLeft, kButtonSize);
  auto& picture = go.AddComponent<Image>(Sprite(kButton));
  go.AddComponent<Button>().onClick.Add([screen, code] {
    if (Language* s = screen.get()) s->CallbackLenguageButton(code);
  });

  GameObject& badge = GameObject::Create("Badge", &go.transform());
  badge.AddComponent<RectTransform>().Place({0, 0}, kBadgeCentre - Vector2{kBadgeSize, kBadgeSize} / 2,
                                            {kBadgeSize, kBadgeSize});
  badge.AddComponent<Image>(Sprite(BadgeFor(code))).raycastTarget = false;  // the button takes the tap
  Text& codeLabel = AddLabel(badge, "Code", Upper(code), {8, 12}, {64, 52});
  codeLabel.fontSize = 30;
  codeLabel.minFontSize = 16;
  codeLabel.color = Color::White();
  codeLabel.outlineColor = kPlumInk;
  codeLabel.outlineWidth = 3;

  Text& name =
      AddLabel(go, "Name", ButtonLabel(code), {kNameLeft, kNameTop}, {kNameRight - kNameLeft, kNameBottom - kNameTop});
  name.fontSize = 40;
  name.minFontSize = 20;
  name.color = kPlumInk;

  GameObject& tick = GameObject::Create("Current", &go.transform());
  tick.AddComponent<RectTransform>().Place({0, 0}, kTickCentre - Vector2{kTickSize, kTickSize} / 2,
                                           {kTickSize, kTickSize});
  tick.AddComponent<Image>(Sprite(kCurrentTick)).raycastTarget = false;
  tick.SetActive(false);  // the screen shows it on the language in use
  screenRef.choices.push_back({code, picture, tick});
}

void Build(Scene& scene) {
  GameObject& root = scene.CreateObject("Language");
  root.AddComponent<Canvas>().sortingOrder = kLanguageCanvasOrder;
  auto& screen = root.AddComponent<Language>();
  Handle<Language> self(screen);

  auto [tintImage, panel] = overlayparts::AddBackdrop(root, kTint, kPanel, kPanelSize, kPanelOpaqueInset);
  screen.tintImage = tintImage;
  auto& animator = panel.AddComponent<Animator>();
  animator.controller = kAnimation;  // pops in; "Out" shrinks it away
  screen.animator = animator;

  int index = 0;
  for (const std::string& code : Main::Languages) {
    const int column = index % 2, row = index / 2;
    const float left = (kPanelSize.x - 2 * kButtonSize.x - kColumnGap) / 2;
    AddLanguageButton(panel, screen, code,
                      {left + column * (kButtonSize.x + kColumnGap), kFirstRowTop + row * (kButtonSize.y + kRowGap)});
    ++index;
  }

  GameObject& close = GameObject::Create("CloseButton", &panel.transform());
  close.AddComponent<RectTransform>().Place({0, 0}, kCloseCentre - Vector2{kCloseSize, kCloseSize} / 2,
                                            {kCloseSize, kCloseSize});
  close.AddComponent<Image>(Sprite(kClose));
  close.AddComponent<Button>().onClick.Add([self] {
    if (Language* s = self.get()) s->CallbackClose();
  });

  screen.currentButton = Sprite(kCurrentButton);
  // The clip names the narration; the sound manager plays it in the profile's language.
  screen.narration = AudioClip::Load(kNarration);
}

std::vector<std::string> Assets() {
  std::vector<std::string> assets{kTintPicture, kPanel, kButton, kCurrentButton, kCurrentTick, kClose};
  for (const std::string& code : Main::Languages)
    if (std::find(assets.begin(), assets.end(), BadgeFor(code)) == assets.end()) assets.emplace_back(BadgeFor(code));
  return assets;
}

}  // namespace

// The two functions are registered as a pair: a picture that Build starts to use belongs in Assets
// as well.
void RegisterLanguageScene() { SceneRegistry::Instance().Register("Language", SceneBuilder{Build, Assets}); }

}  // namespace scenes
