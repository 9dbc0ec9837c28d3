/*
 * Tests the sums game, in which radishes are dragged onto a cloud and counted against the result
 * of a sum. Some tests draw operations over many seeds and check their ranges; the others drag,
 * tap or send raw finger events and then read the controller's count, level and button lock.
 * Radishes already parked are reached through the cloud's numbered places, which DropRadishes
 * fills from place 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/games/puzzle/Operations/Controller.h"
#include "game/games/puzzle/Operations/PacifierOperation.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/Operations.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using Operations::Controller;

namespace {

class OperationsTest : public GameSceneTest {
 protected:
  void SetUp() override { OpenGame("Operations"); }
  static Controller& game() { return *Find<Controller>("Operations"); }
  void DropRadishes(int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(h->Drag("RadishButton", "Cloud", 0.3));
      h->RunSeconds(0.1);
    }
  }
};

// A sum of 1 would need a zero addend, so even with minResult at 1 the smallest result drawn is 2,
// as 1 + 1.
TEST_F(OperationsTest, SumsStartAtTwoSoBothAddendsHaveDots) {
  Controller& c = game();
  ASSERT_EQ(c.minResult, 1);
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    // A fixed seed per round makes each draw repeatable.
    Random::InitState(seed);
    c.NewSum();
    EXPECT_GE(c.operation.x, 1);
    EXPECT_GE(c.operation.y, 1);
    EXPECT_EQ(c.operation.x + c.operation.y, c.operation.z);
    EXPECT_LE(c.operation.z, 9);
  }
}

TEST_F(OperationsTest, MultiplicationOrdersItsBounds) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::InitState(seed);
    // The bounds are passed larger first. Both factors must still fall in 3 to 7, the upper bound
    // being excluded.
    Lumora::Operation op = Lumora::Operations::Multiplication(8, 3);
    EXPECT_GE(op.x, 3);
    EXPECT_LT(op.x, 8);
    EXPECT_GE(op.y, 3);
    EXPECT_LT(op.y, 8);
    EXPECT_EQ(op.z, op.x * op.y);
  }
}

TEST_F(OperationsTest, ALeaveNoticeFromThePreviousSumIsIgnored) {
  DropRadishes(1);
  Controller& c = game();
  ASSERT_EQ(c.userResult, 1);
  Transform* place = GameObject::Find("Cloud/CloudPlace0")->transform().children().front();
  Handle<GameObject> radish(place->gameObject());
  c.NewSum();
  // The count is zero before the old radish moves, so any change after it leaves comes from the
  // late notice.
  EXPECT_EQ(c.userResult, 0);
  // The old radish leaves the cloud after the new sum has begun.
  radish->transform().SetParent(nullptr, true);
  radish->transform().SetPosition({0, 3, 0});
  h->Step(3);
  EXPECT_EQ(c.userResult, 0);
}

TEST_F(OperationsTest, TwoFingersOnTwoRadishesDragOne) {
  DropRadishes(2);
  Controller& c = game();
  ASSERT_EQ(c.userResult, 2);
  const Vector2 a = Camera::main()->WorldToDesignPoint(
      GameObject::Find("Cloud/CloudPlace0")->transform().children().front()->position());
  const Vector2 b = Camera::main()->WorldToDesignPoint(
      GameObject::Find("Cloud/CloudPlace1")->transform().children().front()->position());
  // Both presses are sent before the step, so they arrive in the same frame. Each finger then
  // moves 30 pixels a frame, 300 in all, to carry a radish off its place.
  Finger(InputEvent::Type::PointerDown, 0, a);
  Finger(InputEvent::Type::PointerDown, 1, b);
  h->Step();
  for (int i = 1; i <= 10; ++i) {
    Finger(InputEvent::Type::PointerMove, 0, a + Vector2{0, -30.0f * static_cast<float>(i)});
    Finger(InputEvent::Type::PointerMove, 1, b + Vector2{0, -30.0f * static_cast<float>(i)});
    h->Step();
  }
  Finger(InputEvent::Type::PointerUp, 0, a + Vector2{0, -300});
  Finger(InputEvent::Type::PointerUp, 1, b + Vector2{0, -300});
  h->Step(3);
  EXPECT_EQ(c.userResult, 1);  // the first finger's radish went; the second stayed parked
  EXPECT_FALSE(c.currRaddish);
}

TEST_F(OperationsTest, TheRightCountIsEatenTheProgressIsAFractionAndALateNextDoesNothing) {
  Controller& c = game();
  // One radish too many: for a result of 4, five are dropped. The first check must fail without
  // locking the button, and taking one away then makes the count right.
  DropRadishes(c.operation.z + 1);
  ASSERT_TRUE(h->Tap("CheckButton"));
  EXPECT_EQ(c.currentLevel, 0);  // wrong: the child may correct it
  EXPECT_FALSE(c.butBlocked);
  ASSERT_TRUE(h->Drag("Cloud/CloudPlace0", "Plus", 0.3));
  h->RunSeconds(0.1);
  ASSERT_EQ(c.userResult, c.operation.z);
  ASSERT_TRUE(h->Tap("CheckButton"));
  EXPECT_TRUE(c.butBlocked);
  // The button stays locked while the right answer plays out; its release marks the next sum, with
  // the level already raised.
  ASSERT_TRUE(h->RunUntil([&] { return !c.butBlocked; }, 10));
  EXPECT_EQ(c.currentLevel, 1);
  // One sum solved out of five.
  EXPECT_TRUE(h->HasLog("ProgressBar SetAmount: 0.2"));
  // Once the game has ended, a Next that arrives late must leave the level alone.
  c.End(true);
  const int level = c.currentLevel;
  c.Next();
  EXPECT_EQ(c.currentLevel, level);
}

}  // namespace
