#include "game/scenes/FinishScreenScene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/FinishScreen.h"
#include "game/progress/FinishScreenStage.h"
#include "game/scenes/MainObject.h"

using namespace engine;

namespace scenes {
namespace {

// Under the stars counter (40), so collected stars fly over the panels, and
// under the top bar (50); over a game's own interface.
constexpr int kFinishCanvasOrder = 30;
// World drawing order in the "UI" layer: under the wallet's star bursts (500).
constexpr int kBackdropOrder = 400, kPanelOrder = 410, kFigureOrder = 420, kSparklesOrder = 490;

const Color kPlumInk = Color::Rgb(0x4B2B4F);
const Color kTangerine = Color::Rgb(0xFF8A3D);
const Color kBerryPink = Color::Rgb(0xFF77B7);
const Color kOceanBlue = Color::Rgb(0x3FA4F0);

const char* const kPanelAnimation = "anim/finish_panel";
const char* const kBackdrop = "art/finish/backdrop.svg";
const char* const kBlocker = "art/frame/white.svg";
const char* const kStickerFrame = "art/finish/sticker_frame.svg";
const char* const kRewardButton = "art/finish/reward_button.svg";
const char* const kVideoButton = "art/finish/video_reward_button.svg";
const char* const kAmountPill = "art/finish/amount_pill.svg";
const char* const kReplayPanel = "art/finish/replay_panel.svg";
const char* const kReplayDisc = "art/finish/button_disc.svg";
const char* const kReplayIcon = "art/finish/icon_replay.svg";
const char* const kHomeIcon = "art/finish/icon_home.svg";
const char* const kScreenFrame = "art/finish/screen_frame.svg";
const char* const kDecoration = "art/finish/decoration_stars.svg";
const char* const kSparkle = "art/frame/star_particle.svg";
const char* const kAlbumManifest = "art/stickers/album.json";
const std::string kStickerArt = "art/stickers/";

// Per hero, in Level::Character order less one: Orrin, Lila, Hollis.
const std::vector<std::string> kHeroPanels = {"art/finish/hero_panel_orrin.svg", "art/finish/hero_panel_lila.svg",
                                              "art/finish/hero_panel_hollis.svg"};
// Same order as kHeroPanels and kPairs: one index has to pick the same hero in all of them, so a
// new hero needs an entry in each.
const std::vector<std::string> kHubScreens = {"art/hubs/hub_orrin_background.svg", "art/hubs/hub_lila_background.svg",
                                              "art/hubs/hub_hollis_background.svg"};
struct Pair {
  const char* name;
  const char* hero;
  const char* dino;
  // How each of the two opens its celebration before the shared idle.
  const char* heroCheer;
  const char* dinoCheer;
};
const std::vector<Pair> kPairs = {{"Orrin", "orrin", "sprocket", "dance", "happy"},
                                  {"Lila", "lila", "nutmeg", "happy", "dance"},
                                  {"Hollis", "hollis", "pumble", "ok2", "happy"}};

// The album's sticker pictures in album order: page by page, as its manifest lists them.
std::vector<Sprite> StickerPictures() {
  // A manifest without a "pages" array gives an empty list. Pages that are not arrays and names
  // that are not strings are passed over, so a position in the result counts only the entries
  // kept.
  std::vector<Sprite> out;
  const nlohmann::json& doc = Assets::JsonRef(kAlbumManifest);
  // The contains test has to come before doc["pages"]: on a const json object, operator[] with a
  // missing key is undefined.
  if (!doc.is_object() || !doc.contains("pages") || !doc["pages"].is_array()) return out;
  for (const auto& page : doc["pages"])
    if (page.is_array())
      for (const auto& name : page)
        if (name.is_string()) out.emplace_back(kStickerArt + name.get<std::string>() + ".svg");
  return out;
}

// Anchors run from the top left, y down: {0.5f, 1} is the middle of the parent's bottom edge, and
// a negative y from there goes up into the parent. The centre pivot makes `position` the middle of
// the box.
RectTransform& Ui(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rt = go.AddComponent<RectTransform>();
  rt.Place(anchor, position, size);
  rt.pivot = {0.5f, 0.5f};
  return rt;
}

// Lets taps through unless asked, so frames, pills and discs do not catch a touch meant for a
// button. The aspect is kept, so `size` is a box the picture is fitted into.
Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
               Vector2 size, bool takesTaps = false) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  Ui(go, anchor, position, size);
  auto& image = go.AddComponent<Image>(Sprite(sprite));
  image.preserveAspect = true;
  image.raycastTarget = takesTaps;
  return image;
}

// Stays on one line: with wrapping off, a long text is shrunk instead, down to half of fontSize.
// An amount set at 54 can go down to 27, the title from 100 to 50.
Text& Label(GameObject& parent, const std::string& name, const std::string& s, Vector2 position, Vector2 size,
            float fontSize) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  Ui(go, {0.5f, 0.5f}, position, size);
  auto& text = go.AddComponent<Text>(s);
  text.fontSize = fontSize;
  text.color = Color::White();
  text.outlineColor = kPlumInk;
  text.outlineWidth = 5;
  text.alignment = TextAlign::Center;
  text.verticalAlignment = VerticalAlign::Middle;
  text.wrap = false;
  text.bestFit = true;
  text.minFontSize = fontSize / 2;
  return text;
}

GameObject& Panel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  Ui(go, anchor, position, size);
  go.AddComponent<Animator>().controller = kPanelAnimation;
  return go;
}

// The listener looks the screen up at each tap, and a handle that gives null makes the tap do
// nothing. `fn` is stored in the listener, so it must not refer to a builder's locals.
template <class Fn>
void OnTap(GameObject& go, Handle<FinishScreen> screen, Fn fn) {
  go.AddComponent<Button>().onClick.Add([screen, fn] {
    if (FinishScreen* s = screen.get()) fn(*s);
  });
}

// Hero and dinosaur side by side, feet on the panel's floor.
GameObject& Figure(GameObject& panel, const Pair& pair, bool sad) {
  GameObject& figure = GameObject::Create(std::string(pair.name) + (sad ? "Sad" : "Cheer"), &panel.transform());
  struct Part {
    const char* rig;
    float x;
    const char* cheer;
    int order;
  };
  // The dinosaur is drawn at 420 and the hero at 422, so the hero is in front where they overlap.
  // The shared y keeps their feet level.
  for (Part part : {Part{pair.dino, 1.0f, pair.dinoCheer, kFigureOrder},
                    Part{pair.hero, -1.05f, pair.heroCheer, kFigureOrder + 2}}) {
    GameObject& go = GameObject::Create(part.rig, &figure.transform());
    go.transform().SetLocalPosition({part.x, -2.28f, 0});
    go.transform().SetLocalScale(0.86f);
    auto& rig = go.AddComponent<SkeletonAnimation>();
    rig.rig = part.rig;
    rig.sortingLayer = "UI";
    rig.sortingOrder = part.order;
    rig.startAnimation = sad ? "wrong" : part.cheer;
    rig.startLoop = false;
  }
  // All six figures stand in the same place on the panel, so they start hidden and only one should
  // be switched on at a time.
  figure.SetActive(false);
  return figure;
}

ParticleSystem& Sparkles(GameObject& stage) {
  GameObject& go = GameObject::Create("Sparkles", &stage.transform());
  go.transform().SetLocalPosition({0, -3.9f, 0});
  auto& ps = go.AddComponent<ParticleSystem>();
  // Stars rising over the whole screen for a moment, like fireworks of gold.
  ps.playOnAwake = false;
  // A single run: no star is emitted after 2.5 s, and the last ones, living up to 2.4 s, are gone
  // by about 4.9 s.
  ps.looping = false;
  ps.duration = 2.5f;
  // 36 a second for 2.5 s makes about 90 stars, well under maxParticles.
  ps.rateOverTime = 36;
  ps.maxParticles = 300;
  ps.shape = ParticleSystem::Shape::Box;
  ps.boxSize = {13, 0.2f};
  ps.startLifetime = {1.6f, 2.4f};
  ps.startSpeed = {3.5f, 6};
  ps.startSize = {0.25f, 0.55f};
  ps.startRotation = {0, 360};
  ps.rotationSpeed = {-180, 180};
  ps.startColor = {Color::Rgb(0xFFD83D), Color::Rgb(0xFFB31F)};
  ps.gravityModifier = 0.3f;
  // Full colour for the first 70% of a star's life, then a fade to clear: a star living 2 s starts
  // to fade at 1.4 s.
  ps.colorOverLifetime = {{{0, Color::White()}, {0.7f, Color::White()}, {1, Color(1, 1, 1, 0)}}};
  ps.sprite = Sprite(kSparkle);
  ps.sortingLayer = "UI";
  ps.sortingOrder = kSparklesOrder;
  return ps;
}

// The stage is a scene object of its own, not a child of the canvas, because its parts are sorted
// in the world: backdrop 400, panel 410, figures 420 and 422, sparkles 490.
void BuildStage(Scene& scene, FinishScreen& screen) {
  GameObject& stage = scene.CreateObject("FinishStage");
  auto& follow = stage.AddComponent<FinishScreenStage>();
  GameObject& backdrop = GameObject::Create("Backdrop", &stage.transform());
  auto& bg = backdrop.AddComponent<SpriteRenderer>();
  bg.sprite = Sprite(kBackdrop);
  bg.sortingLayer = "UI";
  bg.sortingOrder = kBackdropOrder;
  follow.backdrop = bg;

  // Left of centre, where it stands beside the sticker and the replay panel.
  GameObject& panel = GameObject::Create("HeroPanel", &stage.transform());
  panel.transform().SetLocalPosition({-3.3f, -0.45f, 0});
  auto& picture = panel.AddComponent<SpriteRenderer>();
  picture.sprite = Sprite(kHeroPanels[0]);
  picture.sortingLayer = "UI";
  picture.sortingOrder = kPanelOrder;
  panel.AddComponent<Animator>().controller = kPanelAnimation;
  screen.bgImage = picture;
  for (const std::string& p : kHeroPanels) screen.characterBackgrounds.emplace_back(p);
  // The cheering figures come first, then the sad ones, so hero i has entries i and i + 3: Lila, i
  // = 1, cheers at 1 and is sad at 4. Swapping the loops or adding a pair moves these positions.
  for (bool sad : {false, true})
    for (const Pair& pair : kPairs) screen.characterAnims.emplace_back(Figure(panel, pair, sad));

  screen.starsPS = Sparkles(stage);
}

void BuildStickerPanel(GameObject& root, FinishScreen& screen) {
  GameObject& panel = Panel(root, "StickerPanel", {0.5f, 0.5f}, {300, 30}, {420, 420});
  screen.stickerBg = Picture(panel, "StickerFrame", kStickerFrame, {0.5f, 0.5f}, {0, 0}, {400, 400});
  screen.stickerImg = Picture(panel, "Sticker", "", {0.5f, 0.5f}, {0, -6}, {260, 260});
  screen.stickers = StickerPictures();
  screen.rotation = 2;
  screen.animationTime = 1;
  screen.wonStickers = Voices("sticker_won_", 3);
  panel.SetActive(false);
  screen.stickerParent = panel;
}

void BuildRewardPanel(GameObject& root, FinishScreen& screen, Handle<FinishScreen> self) {
  // Right of centre, where the sticker was, so the hero panel on the left
  // is never covered: two buttons 300 px apart about the panel's middle;
  // alone, the plain one moves to the middle.
  GameObject& panel = Panel(root, "RewardPanel", {0.5f, 0.5f}, {300, 40}, {600, 320});
  struct Choice {
    const char* name;
    const char* picture;
    float x;
    bool isAd;
  };
  for (Choice c :
       {Choice{"RewardButton", kRewardButton, 150, false}, Choice{"VideoRewardButton", kVideoButton, 450, true}}) {
    Image& button = Picture(panel, c.name, c.picture, {0, 0.5f}, {c.x, 0}, {280, 280}, true);
    bool isAd = c.isAd;
    OnTap(button.gameObject(), self, [isAd](FinishScreen& s) { s.GetCoins(isAd); });
    Picture(button.gameObject(), "AmountPill", kAmountPill, {0.5f, 1}, {0, -6}, {220, 84});
    Text& amount = Label(button.gameObject(), "Amount", "0", {0, 134}, {190, 70}, 54);
    (c.isAd ? screen.adReward : screen.reward) = amount;
  }
  panel.SetActive(false);
  screen.coinsParent = panel;
}

void BuildReplayPanel(GameObject& root, FinishScreen& screen, Handle<FinishScreen> self) {
  GameObject& panel = Panel(root, "ReplayPanel", {0.5f, 0.5f}, {300, 40}, {520, 500});
  screen.backBg = Picture(panel, "BackBg", kReplayPanel, {0.5f, 0.5f}, {0, 0}, {520, 500});
  screen.decoration = Picture(panel, "Decoration", kDecoration, {0.5f, 0}, {0, 0}, {360, 90});
  Picture(panel, "ScreenFrame", kScreenFrame, {0.5f, 0}, {0, 150}, {420, 250});
  // Shares the frame's centre and is smaller by 24 px on each side and 20.5 px above and below, so
  // the frame shows round it.
  Image& hub = Picture(panel, "Screen", kHubScreens[0], {0.5f, 0}, {0, 150}, {372, 209});
  // Stretched to fill its box, so no gap is left inside the frame when a hub picture has other
  // proportions.
  hub.preserveAspect = false;
  screen.screenImg = hub;
  for (const std::string& s : kHubScreens) screen.characterScreens.emplace_back(s);

  screen.replayBg = Picture(panel, "ReplayBg", kReplayDisc, {0.5f, 1}, {-115, -110}, {190, 190});
  Image& replay = Picture(panel, "ReplayButton", kReplayIcon, {0.5f, 1}, {-115, -110}, {170, 170}, true);
  OnTap(replay.gameObject(), self, [](FinishScreen& s) { s.RestartCallback(); });
  Image& home = Picture(panel, "ReturnButton", kHomeIcon, {0.5f, 1}, {115, -110}, {170, 170}, true);
  OnTap(home.gameObject(), self, [](FinishScreen& s) { s.ReturnCallback(); });
  panel.SetActive(false);
  screen.replayParent = panel;
}

void Build(Scene& scene) {
  GameObject& root = scene.CreateObject("FinishScreen");
  root.AddComponent<Canvas>().sortingOrder = kFinishCanvasOrder;
  auto& screen = root.AddComponent<FinishScreen>();
  Handle<FinishScreen> self(screen);

  // Clear but full screen, so the game underneath takes no taps.
  GameObject& blocker = GameObject::Create("Blocker", &root.transform());
  blocker.AddComponent<RectTransform>().Stretch();
  auto& block = blocker.AddComponent<Image>(Sprite(kBlocker));
  block.color = Color::Clear();

  // The blocker is made first and the title and panels after it, so that the buttons lie over it
  // and still get their taps.
  BuildStage(scene, screen);

  // On a view 750 px high the top edge is at -375; 85 px below it puts the title's middle at -290
  // and the top of its 130 px box 20 px under the edge.
  Text& title = Label(root, "Title", "Bravo!", {0, -0.5f * 750 + 85}, {760, 130}, 100);
  title.outlineWidth = 8;
  title.color = kTangerine;
  screen.text = title;
  screen.charactersColors = {kTangerine, kBerryPink, kOceanBlue};

  BuildStickerPanel(root, screen);
  BuildRewardPanel(root, screen, self);
  BuildReplayPanel(root, screen, self);
  screen.audioBg = Sound("success");
}

std::vector<std::string> Assets() {
  std::vector<std::string> assets{kBackdrop,   kStickerFrame, kRewardButton, kVideoButton, kAmountPill, kReplayPanel,
                                  kReplayDisc, kReplayIcon,   kHomeIcon,     kScreenFrame, kDecoration};
  for (const std::string& p : kHeroPanels) assets.push_back(p);
  // Not the hub screens: one of them is shown, at a fraction of its natural
  // size, which a preload (made at the natural size) would not be.
  return assets;
}

}  // namespace

void RegisterFinishScreenScene() { SceneRegistry::Instance().Register("FinishScreen", SceneBuilder{Build, Assets}); }

}  // namespace scenes
