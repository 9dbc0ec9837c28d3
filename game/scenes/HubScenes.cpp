#include "game/scenes/HubScenes.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/menus/ButtonAnim.h"
#include "game/menus/HollisSubMenu.h"
#include "game/menus/LilaSubMenu.h"
#include "game/menus/OrrinSubMenu.h"
#include "game/menus/PlayAnimation.h"
#include "game/progress/Main.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/MenuSceneParts.h"

using namespace engine;
using namespace scenes::menuparts;

namespace scenes {
namespace {

constexpr int kDefaultGamePrice = 500;  // stars; "hubs.gamePrice" in the settings

// The Characters are held by reference, so they have to live as long as the Hub does. Reordering
// `games` changes the index each game is entered by.
struct Hub {
  const char* scene;
  const char* background;
  const char* frame;
  const Character& hero;
  const Character& dino;
  const char* heroShow;  // the rig animation a tap on the figure plays
  const char* dinoShow;
  const char* intro;
  std::vector<std::string> games;
};

const Hub kOrrinHub{
    "Orrin&Sprocket",
    "art/hubs/hub_orrin_background.svg",
    "art/hubs/game_button_orrin.svg",
    kOrrin,
    kSprocket,
    "hat",
    "action",
    "hub_orrin_intro",
    {"DinoRace", "EatRaddish", "Jumping", "MazeCatch", "Platform", "RopeThrowing", "RushHour", "SubwaySurfer"}};
const Hub kHollisHub{
    "Hollis&Pumble",
    "art/hubs/hub_hollis_background.svg",
    "art/hubs/game_button_hollis.svg",
    kHollis,
    kPumble,
    "ok2",
    "happy",
    "hub_hollis_intro",
    {"Build", "Counting", "Memory", "Operations", "Puzzle", "Rotation", "Tetris", "Safari", "Tic-Tac-Toe"}};
const Hub kLilaHub{
    "Lila&Nutmeg",
    "art/hubs/hub_lila_background.svg",
    "art/hubs/game_button_lila.svg",
    kLila,
    kNutmeg,
    "dance",
    "idle2",
    "hub_lila_intro",
    {"Dentist", "SaveEggs", "Tamagochi", "PumbleHealing", "Teeth", "Medical", "Areas", "Pizza", "TidyUp&Clean"}};

const char* const kPadlockRig = "padlock";
const char* const kSoonBadge = "art/hubs/badge_soon.svg";
const char* const kHintButton = "art/hubs/icon_hint.svg";
const char* const kHintHand = "art/hubs/hint_hand.svg";
const char* const kPopUpPanel = "art/hubs/popup_panel.svg";
const char* const kCloseButton = "art/language/icon_close.svg";
const char* const kDim = "art/frame/white.svg";

// Layout in design pixels: two rows of buttons under the top bar, the pair
// in the bottom corners beside the shorter row. All of it stands inside the
// 4:3 middle (x 167 to 1167), which every screen shape shows; the background
// bleeds past the frame for wider phones.
constexpr float kButtonScale = 0.8f;  // the 220 px frame drawn at 176 px
constexpr float kButtonStep = 190;    // a button and its gap
const float kRowY[] = {290, 486};
const Vector2 kHeroFeet{238, 712};
const Vector2 kDinoFeet{1078, 712};
constexpr float kFigureScale = 0.5f;
// From the button's centre at the frame's natural size: its lower right corner.
const Vector2 kPadlockOffset{70, 70};
constexpr float kPadlockScale = 0.8f;
constexpr float kIconLift = 0.04f;             // world units: the icon sits above the frame's lip
const Color kSoonTint{0.74f, 0.74f, 0.8f, 1};  // washed out, still opaque

// A plain enum, so the values convert to int and can be added to: the pop-up's parts use
// kPopUpOrder + 1 to + 5, that is 31 to 35, over its dim at 30 and the buttons at 10 to 12.
enum Order { kFrameOrder = 10, kIconOrder = 11, kBadgeOrder = 12, kPopUpOrder = 30 };

// "Tic-Tac-Toe" -> "tictactoe", "TidyUp&Clean" -> "tidyupandclean".
std::string IconFor(const std::string& scene) {
  std::string file;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold.
  for (char c : scene) {
    if (c == '&')
      file += "and";
    else if (c != '-')
      file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return "art/hubs/" + file + ".svg";
}

// An odd count puts the extra button in the first row: 9 games give 5 and 4, 8 give 4 and 4. A
// single game leaves the second row empty, which the layout loop simply skips.
std::vector<int> RowSizes(size_t count) {
  int first = static_cast<int>((count + 1) / 2);
  return {first, static_cast<int>(count) - first};
}

// A part of a game button, at `offset` (world units at the frame's natural
// size) and `scale` from the button's centre, shrunk with the button. The
// button's own object keeps scale 1: its press animation sets that scale.
GameObject& ButtonPart(Scene& scene, GameObject& button, const char* name, Vector3 offset, float scale = 1) {
  GameObject& part = scene.CreateObject(name, &button.transform());
  part.transform().SetLocalPosition(offset * kButtonScale);
  part.transform().SetLocalScale(scale * kButtonScale);
  return part;
}

// One game button, named by its scene: the frame, the icon, and as first
// child the padlock (or, for a game not in this build, a sleeping clock).
void AddGameButton(Scene& scene, GameObject& parent, SubMenu& hub, const Hub& def, int k, Vector2 centre) {
  const std::string& name = def.games[static_cast<size_t>(k)];
  bool ready = SubMenu::IsReady(name);
  GameObject& button = scene.CreateObject(name, &parent.transform());
  button.transform().SetLocalPosition(World(centre));
  const Vector3 corner = Vector3{kPadlockOffset.x, -kPadlockOffset.y, 0} / 100;

  GameObject& padlock = ButtonPart(scene, button, "Padlock", corner, kPadlockScale);
  auto& lock = padlock.AddComponent<SkeletonAnimation>();
  lock.rig = kPadlockRig;
  lock.startAnimation = "idle";
  lock.sortingOrder = kBadgeOrder;

  auto& frame = AddSprite(ButtonPart(scene, button, "Frame", {}), def.frame, kFrameOrder);
  auto& picture = AddSprite(ButtonPart(scene, button, "Icon", {0, kIconLift, 0}), IconFor(name), kIconOrder);
  if (!ready) {
    frame.color = kSoonTint;
    picture.color = kSoonTint;
    AddSprite(ButtonPart(scene, button, "Soon", corner), kSoonBadge, kBadgeOrder);
  }

  Handle<SubMenu> controller(hub);
  MakeButton(button, frame.sprite.size() * kButtonScale, [controller, k] {
    if (SubMenu* h = controller.get()) h->EnterGame(k);
  });
  hub.subMenusCoins.push_back(button);
  hub.namesScenes.push_back(name);
  hub.padlocks.push_back(lock);
}

// A figure of the pair that plays one of its animations when touched.
void AddShowFigure(Scene& scene, const Character& who, Vector2 feet, const char* show) {
  Figure figure = AddFigure(scene, std::string(who.name) + "Figure", who, World(feet), kFigureScale, 5);
  SkeletonAnimation* rig = figure.rig.get();
  // Without a rig the figure stays in the scene but cannot be touched.
  if (!rig) return;
  GameObject& art = rig->gameObject();
  // The rig stands on its feet; the touch area is around its middle.
  auto& area = art.AddComponent<BoxCollider2D>(figure.tapArea / kFigureScale);
  // The collider lives in the rig's scaled space, so sizes and offsets are divided by the scale.
  // With the rig at local y -1.5 the offset is 1.5 / 0.5 = 3, which the scale turns back into 1.5
  // units up, to the figure's middle.
  area.SetOffset({0, -art.transform().localPosition().y / kFigureScale});
  art.AddComponent<PlayAnimation>().animationName = show;
}

// Returns the parent of the game buttons, which Lila's hub keeps and the plain hubs ignore.
GameObject& BuildCommon(Scene& scene, SubMenu& hub, const Hub& def) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x8FD3F4);
  GameObject& background = scene.CreateObject("Background");
  AddSprite(background, def.background, 0).sortingLayer = "Background";

  // The price belongs to the game-wide Main, not to the hub; with no Main the hub is still built
  // and no price is set.
  if (Main* main = Main::Instance())
    main->gamePrice = static_cast<float>(Settings::Int("hubs.gamePrice", kDefaultGamePrice));
  hub.intro = Voice(def.intro);
  hub.menuBg = Sound("music_menu");

  GameObject& buttons = scene.CreateObject("Buttons");
  std::vector<int> rows = RowSizes(def.games.size());
  int k = 0;
  for (size_t row = 0; row < rows.size(); ++row) {
    // Centres the row on x 667, the middle of the view. Five buttons start at 667 - 244 * 4 / 2 =
    // 179 and end at 1155; four start at 301 and end at 1033.
    float left = 667 - kButtonStep * static_cast<float>(rows[row] - 1) / 2;
    // `i` restarts in each row while `k` runs on, so with nine games the second row starts at k =
    // 5.
    for (int i = 0; i < rows[row]; ++i, ++k)
      AddGameButton(scene, buttons, hub, def, k, {left + kButtonStep * static_cast<float>(i), kRowY[row]});
  }
  AddShowFigure(scene, def.hero, kHeroFeet, def.heroShow);
  AddShowFigure(scene, def.dino, kDinoFeet, def.dinoShow);
  return buttons;
}

// Controller has to derive from SubMenu, since BuildCommon takes it as one.
template <class Controller>
void BuildPlainHub(Scene& scene, const Hub& def) {
  auto& hub = scene.CreateObject("SubMenu").AddComponent<Controller>();
  BuildCommon(scene, hub, def);
}

// Lila's pop-up: the pair beside a game button that a hand taps, over a dim.
void BuildPopUp(Scene& scene, LilaSubMenu& hub) {
  Handle<LilaSubMenu> controller(hub);
  GameObject& open = scene.CreateObject("PopUpButton");
  open.transform().SetLocalPosition(World({667, 100}));
  GameObject& openArt = scene.CreateObject("PopUpButtonArt", &open.transform());
  AddSprite(openArt, kHintButton, kIconOrder);
  MakeButton(open, {1.2f, 1.2f}, [controller] {
    if (LilaSubMenu* h = controller.get()) h->TogglePopUp(true);
  });

  GameObject& popUp = scene.CreateObject("PopUp");
  GameObject& dim = scene.CreateObject("Dim", &popUp.transform());
  dim.transform().SetLocalScale({30, 17, 1});  // past the widest screen
  AddSprite(dim, kDim, kPopUpOrder).color = {0.29f, 0.17f, 0.31f, 0.45f};
  GameObject& panel = scene.CreateObject("Panel", &popUp.transform());
  panel.transform().SetLocalPosition(World({667, 410}));
  AddSprite(panel, kPopUpPanel, kPopUpOrder + 1);

  struct Piece {
    const char* name;
    const char* picture;
    Vector2 centre;
    float scale;
    int order;
  };
  const Piece pieces[] = {
      {"PopUpLila", kLila.picture, {400, 420}, 0.7f, 2},
      {"PopUpNutmeg", kNutmeg.picture, {590, 470}, 0.6f, 3},
      {"PopUpGame", "art/hubs/game_button_lila.svg", {900, 410}, 1.0f, 2},
      {"PopUpIcon", "art/hubs/teeth.svg", {900, 406}, 1.0f, 3},
  };
  for (const Piece& p : pieces) {
    GameObject& go = scene.CreateObject(p.name, &popUp.transform());
    go.transform().SetLocalPosition(World(p.centre));
    go.transform().SetLocalScale(p.scale);
    AddSprite(go, p.picture, kPopUpOrder + p.order);
  }
  // The hand keeps tapping the button: it bobs over it.
  GameObject& hand = scene.CreateObject("PopUpHand", &popUp.transform());
  hand.transform().SetLocalPosition(World({960, 500}));
  AddSprite(hand, kHintHand, kPopUpOrder + 4);
  auto& bob = hand.AddComponent<ButtonAnim>();
  bob.speed = 5;
  bob.floatSpanX = 0.1f;
  bob.floatSpanY = 0.3f;
  bob.range = {0, 0};

  GameObject& close = scene.CreateObject("PopUpClose", &popUp.transform());
  close.transform().SetLocalPosition(World({1060, 185}));
  GameObject& closeArt = scene.CreateObject("PopUpCloseArt", &close.transform());
  AddSprite(closeArt, kCloseButton, kPopUpOrder + 5);
  MakeButton(close, {1.2f, 1.2f}, [controller] {
    if (LilaSubMenu* h = controller.get()) h->TogglePopUp(false);
  });
  popUp.SetActive(false);
  hub.popUp = popUp;
}

void BuildLilaHub(Scene& scene) {
  auto& hub = scene.CreateObject("SubMenu").AddComponent<LilaSubMenu>();
  hub.popUpIntro = Voice("hub_lila_popup");
  hub.buttonsParent = BuildCommon(scene, hub, kLilaHub);
  BuildPopUp(scene, hub);
}

std::vector<std::string> AssetsOf(const Hub& def) {
  std::vector<std::string> assets{def.background, def.frame, kSoonBadge};
  // Uses the same IconFor as the buttons, so the listed paths match the pictures they show.
  for (const std::string& game : def.games) assets.push_back(IconFor(game));
  AddFigureAssets(def.hero, assets);
  AddFigureAssets(def.dino, assets);
  return assets;
}

}  // namespace

void RegisterHubScenes() {
  auto& registry = SceneRegistry::Instance();
  registry.Register(kOrrinHub.scene, SceneBuilder{[](Scene& s) { BuildPlainHub<OrrinSubMenu>(s, kOrrinHub); },
                                                  [] { return AssetsOf(kOrrinHub); }});
  registry.Register(kHollisHub.scene, SceneBuilder{[](Scene& s) { BuildPlainHub<HollisSubMenu>(s, kHollisHub); },
                                                   [] { return AssetsOf(kHollisHub); }});
  registry.Register(kLilaHub.scene,
                    SceneBuilder{BuildLilaHub, [] {
                                   std::vector<std::string> assets = AssetsOf(kLilaHub);
                                   // Only the pop-up's own pictures are added: its game button and
                                   // its icon are already listed, as this hub's frame and as the
                                   // icon of "Teeth".
                                   for (const char* a : {kHintButton, kHintHand, kPopUpPanel, kCloseButton})
                                     assets.emplace_back(a);
                                   return assets;
                                 }});
}

}  // namespace scenes
