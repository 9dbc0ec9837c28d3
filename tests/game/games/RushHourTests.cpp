// The traffic jam played through its real scene: dragging, blocking, snapping,
// solving, the layout swap, and the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/games/action/RushHour/Controller.h"
#include "game/games/action/RushHour/RushHourDrag.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using RushHour::Controller;
using RushHour::RushHourDrag;

namespace {

constexpr float kCell = 0.92f;  // the scene's cell, world units

class RushHourTest : public GameSceneTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Open("")); }
  // Opens the game after the start-up objects, with these settings over the shipped ones.
  bool Open(const std::string& json) {
    OpenGame("RushHour", json);
    return !::testing::Test::HasFatalFailure() && game() != nullptr;
  }
  // Whether the scene refuses to build with these settings.
  bool Refused(const std::string& json) {
    h.reset();
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    settingsFile = ::testing::TempDir() + "rushhour-refused-" + std::to_string(getpid()) + ".json";
    std::ofstream(settingsFile) << json;
    options.settingsFile = settingsFile;
    h = std::make_unique<TestHarness>(options);
    return !h->LoadScene("RushHour", 3);
  }

  static Controller* game() {
    GameObject* root = GameObject::Find("RushHour");
    return root ? root->GetComponent<Controller>() : nullptr;
  }
  static GameObject& Car(const char* name) { return *GameObject::Find(name); }
  static Vector3 At(const char* name) { return Car(name).transform().position(); }
  static Vector2 Design(Vector3 world) { return Camera::main()->WorldToDesignPoint(world); }
  static Vector2 Design(const char* name) { return Design(At(name)); }
  // A drag of the named vehicle by world units.
  bool DragBy(const char* name, Vector2 by, double seconds = 0.4) {
    const Vector3 p = At(name);
    if (!h->Drag(Design(p), Design(p + Vector3{by.x, by.y, 0}), seconds)) return false;
    h->RunSeconds(0.4);  // it slides onto its place
    return true;
  }
  // The start layout: CarA stands upright in front of the hero's car; one cell up frees the way.
  bool Solve() { return DragBy("CarA", {0, kCell}) && DragBy("HeroCar", {6, 0}, 0.6); }
  int Layouts() const {
    int n = 0;
    for (const std::string& line : h->log()) n += line.find("RushHour: layout '") != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(RushHourTest, AVehicleNeverPassesThroughAnotherOrOffTheBoard) {
  const Controller& c = *game();
  const Vector3 hero = At("HeroCar"), blocker = At("CarA");
  // One jump of the finger far past CarA in a single frame: the hero's car
  // drives up to CarA and stops there.
  ASSERT_TRUE(h->Press(Design(hero)));
  ASSERT_TRUE(h->Move(Design(hero + Vector3{9, 0, 0})));
  h->RunSeconds(0.3);
  ASSERT_TRUE(h->Release(Design(hero + Vector3{9, 0, 0})));
  h->RunSeconds(0.4);
  EXPECT_NEAR(At("HeroCar").y, hero.y, 1e-4);
  EXPECT_LE(At("HeroCar").x + kCell, blocker.x - kCell / 2 + 0.03f);
  EXPECT_GT(At("HeroCar").x, hero.x + kCell);
  EXPECT_EQ(c.currentLevel, 0);

  // CarA stops at the rim, and slides along its own axis only.
  struct Case {
    Vector2 by;
    float expectedY;
  };
  const float top = c.boardMax.y - kCell, bottom = c.boardMin.y + kCell;
  for (const Case& k : {Case{{0, 9}, top}, Case{{5, 0}, top}, Case{{0, -9}, bottom}}) {
    ASSERT_TRUE(DragBy("CarA", k.by, 0.15));
    EXPECT_NEAR(At("CarA").y, k.expectedY, 0.03f) << k.by.x << " " << k.by.y;
    EXPECT_NEAR(At("CarA").x, blocker.x, 1e-4) << k.by.x << " " << k.by.y;
  }
  ASSERT_TRUE(DragBy("HeroCar", {-9, 0}, 0.15));
  EXPECT_NEAR(At("HeroCar").x, c.boardMin.x + kCell, 0.03f);
}

TEST_F(RushHourTest, ALetGoVehicleSlidesOntoTheNearestPlaceItFits) {
  Controller& c = *game();
  const Vector3 start = At("CarA");
  struct Case {
    float by;    // cells dragged up
    float ends;  // cells above the start where it rests
  };
  for (const Case& k : {Case{0.3f, 0}, Case{0.7f, 1}, Case{-1.4f, -1}, Case{-1.6f, -2}}) {
    ASSERT_TRUE(DragBy("CarA", {0, k.by * kCell}));
    EXPECT_NEAR(At("CarA").y, start.y + k.ends * kCell, 0.02f) << k.by;
    ASSERT_TRUE(DragBy("CarA", {0, start.y - At("CarA").y}));  // back to the start
  }
  // Snap points: the nearest by squared distance (a point's z counts, the
  // query's is 0), the one listed first on a tie.
  struct Closest {
    Vector3 query, expected;
  };
  c.cells = {{0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {4, 4, 3}, {4, 4, 1}};
  for (const Closest& k :
       {Closest{{1, 0, 0}, {0, 0, 0}}, Closest{{1.1f, 0, 0}, {2, 0, 0}}, Closest{{1, 1.5f, 0}, {1, 2, 0}},
        Closest{{4, 4, 5}, {4, 4, 1}}, Closest{{-40, 40, 0}, {1, 2, 0}}})
    EXPECT_EQ(c.GetClosestCell(k.query), k.expected) << k.query.x << " " << k.query.y << " " << k.query.z;
}

TEST_F(RushHourTest, FreeingTheWayOutSolvesTheLayoutAndANewOneComes) {
  Controller& c = *game();
  ASSERT_EQ(Layouts(), 1);
  ASSERT_TRUE(Solve());
  EXPECT_EQ(c.currentLevel, 1);
  EXPECT_TRUE(c.newLevel);
  EXPECT_TRUE(h->HasLog("ProgressBar SetAmount: 0.2"));
  // The exit's character runs off with the car; nothing else waits to remove
  // the exit: it goes with its layout, once.
  GameObject* exit = GameObject::Find("Exit");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->GetComponentInChildren<SkeletonAnimation>()->GetCurrent(0)->name(), "run");
  EXPECT_EQ(h->runtime().timedDestroys().waiting(), 0u);
  h->RunSeconds(1.2);
  EXPECT_GT(At("HeroCar").x, c.boardMax.x + 8);
  ASSERT_TRUE(h->RunUntil([&] { return Layouts() == 2; }, 3));
  EXPECT_NE(GameObject::Find("HeroCar"), nullptr);
  EXPECT_LT(At("HeroCar").x, c.boardMax.x);
  EXPECT_TRUE(c.newLevel);
  ASSERT_TRUE(h->RunUntil([&] { return !c.newLevel; }, 1.1));
  EXPECT_EQ(c.currentLevel, 1);
}

TEST_F(RushHourTest, APressDuringTheLayoutSwapNeverStartsADrag) {
  // "roof" comes after the start layout: its CarD, across the top row, is free to slide left.
  ASSERT_TRUE(Open(R"({"rushhour": {"easyLevels": ["two", "roof"]}})"));
  Controller& c = *game();
  ASSERT_TRUE(Solve());
  ASSERT_TRUE(h->RunUntil([&] { return Layouts() == 2; }, 4));
  ASSERT_TRUE(c.newLevel);
  // The new layout is on the board but takes no touches yet: press CarD and
  // keep holding past the end of the swap.
  const Vector3 p = At("CarD");
  ASSERT_TRUE(h->Press(Design(p)));
  h->Step(2);
  EXPECT_FALSE(Car("CarD").GetComponent<RushHourDrag>()->isDragging);
  ASSERT_TRUE(h->RunUntil([&] { return !c.newLevel; }, 1.1));
  for (int i = 1; i <= 10; ++i) ASSERT_TRUE(h->Move(Design(p + Vector3{-0.1f * kCell * static_cast<float>(i), 0, 0})));
  h->RunSeconds(0.2);
  EXPECT_NEAR(At("CarD").x, p.x, 1e-4);
  ASSERT_TRUE(h->Release(Design(p + Vector3{-kCell, 0, 0})));
  h->RunSeconds(0.4);
  EXPECT_NEAR(At("CarD").x, p.x, 1e-4);
  // The next press drags it.
  ASSERT_TRUE(DragBy("CarD", {-kCell, 0}));
  EXPECT_NEAR(At("CarD").x, p.x - kCell, 0.02f);
}

TEST_F(RushHourTest, OneVehicleMovesAtATimeUnderTwoFingers) {
  const Vector3 blocker = At("CarA"), hero = At("HeroCar");
  ASSERT_TRUE(ScriptedInput::Press(Design(blocker), 0));
  h->Step(2);
  ASSERT_TRUE(ScriptedInput::Press(Design(hero), 1));
  h->Step(2);
  for (int i = 1; i <= 10; ++i) {
    ScriptedInput::Move(Design(blocker + Vector3{0, 0.1f * static_cast<float>(i) * kCell, 0}), 0);
    ScriptedInput::Move(Design(hero + Vector3{0.1f * static_cast<float>(i), 0, 0}), 1);
    h->Step();
  }
  ScriptedInput::Release(Design(hero + Vector3{1, 0, 0}), 1);  // the second finger lets go first
  h->Step(5);
  ScriptedInput::Move(Design(blocker + Vector3{0, 1.1f * kCell, 0}), 0);
  h->Step(5);
  ScriptedInput::Release(Design(blocker + Vector3{0, 1.1f * kCell, 0}), 0);
  h->RunSeconds(0.5);
  EXPECT_NEAR(At("HeroCar").x, hero.x, 1e-4);
  EXPECT_NEAR(At("CarA").y, blocker.y + kCell, 0.02f);
  EXPECT_EQ(game()->moving.get(), nullptr);
}

TEST_F(RushHourTest, TheLastSolveWinsAndALateNextOrExitChangesNothing) {
  ASSERT_TRUE(Open(R"({"rushhour": {"iterations": 1}})"));
  Controller& c = *game();
  ASSERT_TRUE(Solve());
  EXPECT_TRUE(c.gameFinished);
  EXPECT_TRUE(c.victory);
  EXPECT_TRUE(h->HasLog("Level End (won)"));
  EXPECT_TRUE(h->HasLog("ProgressBar SetAmount: 1"));  // the bar still fills after the end
  c.Next();
  c.LevelCompleted();
  h->RunSeconds(5);
  EXPECT_EQ(c.currentLevel, 1);
  EXPECT_EQ(Layouts(), 1);  // no second round
  int ends = 0;
  for (const std::string& line : h->log()) ends += line.find("Level End") != std::string::npos ? 1 : 0;
  EXPECT_EQ(ends, 1);
}

TEST_F(RushHourTest, APoolOfOneLayoutIsRefusedAndTwoTakeTurns) {
  EXPECT_TRUE(Refused(R"({"rushhour": {"easyLevels": ["two"]}})"));
  EXPECT_TRUE(h->HasLog("the easy pool needs at least two layouts"));

  ASSERT_TRUE(Open(R"({"rushhour": {"easyLevels": ["two", "roof"]}})"));
  Controller& c = *game();
  for (int round = 0; round < 4; ++round) c.NewLevel(c.diff);
  std::string drawn;
  for (const std::string& line : h->log())
    if (auto at = line.find("RushHour: layout '"); at != std::string::npos) drawn += line.substr(at + 17) + " ";
  // After the start layout the two take turns, the second first: the last
  // one drawn starts as the first.
  EXPECT_EQ(drawn, "'first' 'roof' 'two' 'roof' 'two' ");
}

}  // namespace
