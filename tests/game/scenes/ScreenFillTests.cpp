// Every registered scene, shown as the game shows it, fills today's common
// phone (2340 x 1080) and a 4:3 tablet (1024 x 768) to all four edges: its
// scenery bleeds past the design frame, so no bare band of the clear colour
// shows beside or above it. And what a child touches lies whole on the
// tablet's screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Key.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ManagerScenes.h"
#include "game/frame/Transition.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;

namespace {

// How the game brings a scene on screen.
enum class Shown {
  Splash,     // the start-up scene with its splash pages
  Alone,      // opened over the running game's top bar and counter
  OverMenu,   // merged into the menu
  TopBar,     // merged into the start-up scene, over every later scene
  AfterPlay,  // laid over a game once a play ends
  Covering,   // the cover between two scenes, fully faded in
};

struct Case {
  const char* scene;
  Shown shown;
};
const Case kScenes[] = {
    {"Boot", Shown::Splash},
    {"Counting", Shown::Alone},
    {"Demo", Shown::Alone},
    {"Dentist", Shown::Alone},
    {"Desplegable", Shown::TopBar},
    {"DinoRace", Shown::Alone},  // a game: alone, as its hub opens it
    {"FinishScreen", Shown::AfterPlay},
    {"Hollis&Pumble", Shown::Alone},
    {"Language", Shown::OverMenu},
    {"Lila&Nutmeg", Shown::Alone},
    {"MazeCatch", Shown::Alone},
    {"Medical", Shown::Alone},
    {"Memory", Shown::Alone},
    {"Menu", Shown::Alone},
    {"Operations", Shown::Alone},
    {"Orrin&Sprocket", Shown::Alone},
    {"ParentalControl", Shown::OverMenu},
    {"Pizza", Shown::Alone},
    {"Playground", Shown::Alone},
    {"RushHour", Shown::Alone},
    {"Teeth", Shown::Alone},
    {"Stickers", Shown::Alone},
    {"SubwaySurfer", Shown::Alone},
    {"Tetris", Shown::Alone},
    {"Tic-Tac-Toe", Shown::Alone},
    {"Transition", Shown::Covering},
};

struct Screen {
  int width, height;
};
const Screen kScreens[] = {{2340, 1080}, {1024, 768}};
const Screen kTablet{1024, 768};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene; }
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

bool Active(const std::string& scene) { return SceneManager::GetActiveScene().name() == scene; }

bool CoverShown() {
  GameObject* cover = GameObject::Find("Transition/Cover");
  Image* image = cover ? cover->GetComponent<Image>() : nullptr;
  return image && image->color.a >= 1;
}

struct Pixel {
  uint8_t r, g, b;
  bool operator==(const Pixel&) const = default;
};

// One edge of the output, as a line of pixel coordinates.
struct Edge {
  const char* name;
  int x0, y0, dx, dy, length;
};

std::vector<Edge> Edges(int w, int h) {
  return {{"left", 0, 0, 0, 1, h}, {"right", w - 1, 0, 0, 1, h}, {"top", 0, 0, 1, 0, w}, {"bottom", 0, h - 1, 1, 0, w}};
}

// The edges' pixels of the frame as it stands, drawn again over `clear`.
std::vector<std::vector<Pixel>> DrawOver(Graphics& graphics, Camera& camera, Color clear,
                                         const std::vector<Edge>& edges) {
  camera.backgroundColor = clear;
  graphics.DrawFrame();
  std::vector<std::vector<Pixel>> out;
  for (const Edge& e : edges) {
    std::vector<Pixel>& line = out.emplace_back();
    for (int i = 0; i < e.length; ++i) {
      Color c = graphics.ReadPixel(e.x0 + i * e.dx, e.y0 + i * e.dy);
      line.push_back({c.R8(), c.G8(), c.B8()});
    }
  }
  return out;
}

// The game at a screen size, bringing scenes on screen as it does.
class ShownScene {
 public:
  ~ShownScene() {
    harness.reset();
    App::SetSkipSplash(false);
    SceneRegistry::Instance().Clear();
  }

  TestHarness& Start(Screen screen, bool splash) {
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    App::SetSkipSplash(!splash);
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    options.width = screen.width;
    options.height = screen.height;
    harness = std::make_unique<TestHarness>(options);
    return *harness;
  }

  // Starts the game and brings `c` on screen.
  static void Show(TestHarness& h, const Case& c) {
    if (c.shown == Shown::Splash) {
      ASSERT_TRUE(h.LoadScene("Boot"));
      h.RunSeconds(2);
      return;
    }
    ASSERT_TRUE(h.LoadScene("Boot"));
    ASSERT_TRUE(h.RunUntil([] { return Active("Menu"); }, 10));
    switch (c.shown) {
      case Shown::Alone:
        if (!Active(c.scene)) {
          SceneManager::LoadScene(c.scene);
          ASSERT_TRUE(h.RunUntil([&] { return Active(c.scene); }, 10));
        }
        h.RunSeconds(1.5);
        break;
      case Shown::OverMenu:
        h.RunSeconds(0.5);
        ManagerScenes::LoadSceneAdditiveMerge(c.scene);
        ASSERT_TRUE(h.RunUntil([&] { return GameObject::Find(c.scene) != nullptr; }, 10));
        h.RunSeconds(1.5);
        break;
      case Shown::TopBar:
        ASSERT_NE(GameObject::Find(c.scene), nullptr);
        h.RunSeconds(1.5);
        break;
      case Shown::AfterPlay:
        SceneManager::LoadScene("Tic-Tac-Toe");
        ASSERT_TRUE(h.RunUntil([] { return Active("Tic-Tac-Toe"); }, 10));
        h.RunSeconds(1);
        ASSERT_TRUE(h.Key(Key::W));
        ASSERT_TRUE(h.RunUntil([] { return GameObject::Find("FinishScreen") != nullptr; }, 5));
        h.RunSeconds(2.5);
        break;
      case Shown::Covering:
        h.RunSeconds(0.5);
        Transition::Load("Menu");
        ASSERT_TRUE(h.RunUntil(CoverShown, 5));
        break;
      case Shown::Splash: break;
    }
  }

  std::unique_ptr<TestHarness> harness;
};

class ScreenFill : public ::testing::TestWithParam<std::tuple<Case, Screen>> {};

TEST_P(ScreenFill, NoBareBandAtAnyEdge) {
  const auto& [c, screen] = GetParam();
  ShownScene shown;
  TestHarness& h = shown.Start(screen, c.shown == Shown::Splash);
  ASSERT_NO_FATAL_FAILURE(ShownScene::Show(h, c));

  // A pixel that changes with the clear colour shows bare screen, however
  // much of a see-through overlay lies over it.
  Graphics* graphics = Graphics::Current();
  Camera* camera = Camera::main();
  ASSERT_NE(graphics, nullptr);
  ASSERT_NE(camera, nullptr) << c.scene << " draws no world";
  const Color before = camera->backgroundColor;
  const std::vector<Edge> edges = Edges(screen.width, screen.height);
  auto first = DrawOver(*graphics, *camera, Color::Rgb(0xFF00FF), edges);
  auto second = DrawOver(*graphics, *camera, Color::Rgb(0x00FF00), edges);
  camera->backgroundColor = before;
  for (size_t e = 0; e < edges.size(); ++e) {
    int bare = 0, from = -1, to = -1;
    for (int i = 0; i < edges[e].length; ++i)
      if (first[e][static_cast<size_t>(i)] != second[e][static_cast<size_t>(i)]) {
        ++bare;
        if (from < 0) from = i;
        to = i;
      }
    EXPECT_EQ(bare, 0) << c.scene << " at " << screen.width << "x" << screen.height << ": " << bare << " of "
                       << edges[e].length << " pixels along the " << edges[e].name << " edge are bare (from " << from
                       << " to " << to << ")";
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Case, Screen>>& info) {
  const auto& [c, screen] = info.param;
  std::string out;
  for (const char* p = c.scene; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) out += *p;
  return out + "_" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenFill,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kScreens)), CaseName);

// Where `object` shows on screen, in window pixels: its touch areas in the
// world, else its picture, or its rectangle on the canvas.
std::optional<Rect> OnScreen(GameObject& object, const Camera& camera, const Graphics& graphics) {
  std::vector<Vector2> corners;
  if (auto* rt = object.GetComponent<RectTransform>()) {
    Vector2 c[4];
    rt->GetCanvasCorners(c);
    for (Vector2 p : c) corners.push_back(graphics.DesignToScreen(p));
  } else {
    std::vector<Rect> world;
    for (Collider2D* c : object.GetComponentsInChildren<Collider2D>()) world.push_back(c->bounds());
    if (world.empty())
      if (auto* sr = object.GetComponent<SpriteRenderer>()) {
        Rect local = sr->sprite.bounds();
        Vector3 at = object.transform().position(), scale = object.transform().lossyScale();
        world.push_back(
            {at.x + local.x * scale.x, at.y + local.y * scale.y, local.width * scale.x, local.height * scale.y});
      }
    for (const Rect& r : world)
      for (Vector2 p : {Vector2{r.x, r.y}, Vector2{r.xMax(), r.yMax()}})
        corners.push_back(camera.WorldToScreenPoint({p.x, p.y, 0}));
  }
  if (corners.empty()) return std::nullopt;
  Rect box{corners[0].x, corners[0].y, 0, 0};
  for (Vector2 p : corners) {
    float x0 = std::min(box.x, p.x), y0 = std::min(box.y, p.y);
    float x1 = std::max(box.xMax(), p.x), y1 = std::max(box.yMax(), p.y);
    box = {x0, y0, x1 - x0, y1 - y0};
  }
  return box;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

struct Reach {
  Case shown;
  std::vector<std::string> targets;
  bool apart;         // no two targets overlap
  float turning = 0;  // seconds the targets are watched as they move (a spinner's turn)
  float settle = 0;   // seconds the scene plays before its targets are there
};
const Reach kReaches[] = {
    {{"Menu", Shown::Alone},
     {"Orrin", "Sprocket", "Lila", "Nutmeg", "Hollis", "Pumble", "Stickers", "PrivacyButton"},
     false},
    {{"Orrin&Sprocket", Shown::Alone},
     {"DinoRace", "EatRaddish", "Jumping", "MazeCatch", "Platform", "RopeThrowing", "RushHour", "SubwaySurfer",
      "OrrinFigure", "SprocketFigure"},
     false},
    {{"Hollis&Pumble", Shown::Alone},
     {"Build", "Counting", "Memory", "Operations", "Puzzle", "Rotation", "Tetris", "Safari", "Tic-Tac-Toe",
      "HollisFigure", "PumbleFigure"},
     false},
    {{"Lila&Nutmeg", Shown::Alone},
     {"Dentist", "SaveEggs", "Tamagochi", "PumbleHealing", "Teeth", "Medical", "Areas", "Pizza", "TidyUp&Clean",
      "LilaFigure", "NutmegFigure", "PopUpButton"},
     false},
    {{"Tic-Tac-Toe", Shown::Alone},
     {"Cell0", "Cell1", "Cell2", "Cell3", "Cell4", "Cell5", "Cell6", "Cell7", "Cell8"},
     true},
    {{"Counting", Shown::Alone}, {"FirstScreen/Sign0", "FirstScreen/Sign1", "FirstScreen/Sign2"}, false},
    {{"Operations", Shown::Alone}, {"RadishButton", "Cloud", "CheckButton"}, true},
    // The figures in the tray (all the layout's blocks) and the board's bottom-left cell.
    {{"Tetris", Shown::Alone}, {"Layout", "Cell0_0"}, false},
    {{"Memory", Shown::Alone}, {"Card0", "Card1", "Card2", "Card3"}, true},
    // The whole maze (its walls), Orrin in it and the box the glimmets fly to.
    {{"MazeCatch", Shown::Alone}, {"Maze", "Hero", "Box"}, false},
    // The play button, the ball board with its holes, and the launcher a ball leaves.
    {{"DinoRace", Shown::Alone}, {"PlayButton", "Board", "Hole0", "Hole1", "Hole2", "Launcher"}, false},
    // The start layout's cars; the lane runner's swipes work anywhere, after its play button.
    {{"RushHour", Shown::Alone}, {"HeroCar", "CarA"}, true},
    {{"SubwaySurfer", Shown::Alone}, {"PlayButton", "Orrin"}, true},
    // The open mouth once the first tool has slid in: the tool, the tray, the leftovers and the outer teeth.
    {{"Dentist", Shown::Alone},
     {"Tweezers", "Tray", "Leftover0", "Leftover1", "Leftover2", "Tooth0", "Tooth3", "Tooth4", "Tooth7"},
     false,
     0,
     12.5f},
    // Nutmeg's open mouth once the zoom is over: the hose, and the teeth where the brush will work.
    {{"Teeth", Shown::Alone}, {"Hose", "TeethArea"}, false, 0, 4.5f},
    // The pizza shop once the customer has walked in and its wish and the kitchen's door are shown.
    {{"Pizza", Shown::Alone}, {"KitchenDoor", "ShopBubble", "CustomerArea"}, false, 0, 5.0f},
    // The thorns' phase once the tweezers have slid in: the tweezers and every thorn.
    {{"Medical", Shown::Alone}, {"Tweezers", "Spike0", "Spike1", "Spike2", "Spike3"}, false, 0, 5.0f},
    {{"FinishScreen", Shown::AfterPlay}, {"HeroPanel", "RewardButton", "VideoRewardButton"}, true},
    {{"Transition", Shown::Covering}, {"Spinner"}, true, 1.2f},
};

void PrintTo(const Reach& r, std::ostream* os) { *os << r.shown.scene; }

class TabletReach : public ::testing::TestWithParam<Reach> {};

TEST_P(TabletReach, WhatAChildTouchesLiesWholeOnTheScreen) {
  const Reach& r = GetParam();
  ShownScene shown;
  TestHarness& h = shown.Start(kTablet, false);
  ASSERT_NO_FATAL_FAILURE(ShownScene::Show(h, r.shown));
  if (r.shown.shown == Shown::AfterPlay) {
    // The reward is offered beside the hero once the sticker has gone.
    ASSERT_TRUE(h.RunUntil([] { return GameObject::Find("RewardButton") != nullptr; }, 10));
    h.RunSeconds(1);
  }
  if (r.settle > 0) h.RunSeconds(r.settle);
  if (r.shown.shown == Shown::Covering) {
    // The cover fades out slowly enough to watch the whole turn.
    GameObject* root = GameObject::Find("Transition");
    ASSERT_NE(root, nullptr);
    root->GetComponent<Transition>()->fadeTime = r.turning + 1;
  }
  const Rect screen{0, 0, static_cast<float>(kTablet.width), static_cast<float>(kTablet.height)};
  std::vector<std::pair<std::string, Rect>> seen;
  bool whole = true;
  for (float watched = 0;; watched += 0.05f) {
    for (const std::string& name : r.targets) {
      GameObject* object = GameObject::Find(name);
      ASSERT_NE(object, nullptr) << name;
      std::optional<Rect> box = OnScreen(*object, *Camera::main(), *Graphics::Current());
      ASSERT_TRUE(box) << name << " shows nothing";
      const bool inside =
          screen.Contains({box->x + 1, box->y + 1}) && screen.Contains({box->xMax() - 1, box->yMax() - 1});
      whole = whole && inside;
      EXPECT_TRUE(inside) << r.shown.scene << ": " << name << " spans x " << box->x << " to " << box->xMax() << ", y "
                          << box->y << " to " << box->yMax() << " of 1024 x 768, " << watched << " s in";
      if (r.apart && watched == 0) {
        for (const auto& [other, otherBox] : seen) {
          EXPECT_FALSE(Overlap(*box, otherBox)) << name << " lies over " << other;
        }
      }
      seen.emplace_back(name, *box);
    }
    if (!whole || watched >= r.turning) break;
    h.RunSeconds(0.05);
  }
}

std::string ReachName(const ::testing::TestParamInfo<Reach>& param) {
  std::string out;
  for (const char* p = param.param.shown.scene; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) out += *p;
  return out;
}

INSTANTIATE_TEST_SUITE_P(Scenes, TabletReach, ::testing::ValuesIn(kReaches), ReachName);

// A scene added to the game joins the table above.
TEST(ScreenFillTable, ListsEveryRegisteredScene) {
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  std::vector<std::string> listed;
  for (const Case& c : kScenes) listed.emplace_back(c.scene);
  std::vector<std::string> registered = SceneRegistry::Instance().Names();
  std::sort(listed.begin(), listed.end());
  std::sort(registered.begin(), registered.end());
  EXPECT_EQ(listed, registered);
  SceneRegistry::Instance().Clear();
}

}  // namespace
