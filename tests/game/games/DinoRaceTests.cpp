#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/frame/CountDown.h"
#include "game/games/action/DinoRace/Arrow.h"
#include "game/games/action/DinoRace/Controller.h"
#include "game/progress/ManagerUser.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using DinoRace::Controller;

namespace {

class DinoRaceTest : public GameSceneTest {
 protected:
  void SetUp() override { Open(""); }
  // Opens the game after the start-up objects (so the top bar is there),
  // with these settings laid over the shipped ones.
  void Open(const std::string& json) {
    OpenGame("DinoRace", json);
    h->Step();
    ASSERT_NE(game(), nullptr);
  }
  // The child taps the play button; the race starts at "GO!".
  void StartRace() {
    ASSERT_TRUE(h->Tap("PlayButton")) << h->lastError();
    ASSERT_TRUE(h->RunUntil([] { return game()->gameStarted; }, 5));
  }

  static Controller* game() {
    GameObject* root = GameObject::Find("DinoRace");
    return root ? root->GetComponent<Controller>() : nullptr;
  }
  static int Thrown() { return static_cast<int>(GameObject::FindGameObjectsWithTag("Ball").size()); }
  static float DinoX() { return game()->player->transform().position().x; }
  // A tap on the board, where no button is.
  bool TapBoard() { return h->Tap(Vector2{700, 560}); }
  // The reserve as it shows: which pictures are out, and whether they are
  // exactly the last `reservedBalls` ones, the next to go first.
  static bool ReserveShowsItsCount() {
    Controller& c = *game();
    for (int i = 0; i < c.capacity(); ++i)
      if (c.ReservePicture(i)->activeSelf() != (i >= c.capacity() - c.reservedBalls)) return false;
    return true;
  }
  static int Logged(const TestHarness& t, const std::string& text) {
    return static_cast<int>(std::count_if(t.log().begin(), t.log().end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

TEST_F(DinoRaceTest, TheArrowSwingsEvenlyBetweenItsLimits) {
  const DinoRace::Arrow& arrow = *game()->arrow;
  float low = 1e9f, high = -1e9f, last = arrow.angle();
  for (int frame = 0; frame < 60 * 4; ++frame) {
    h->Step();
    const float a = arrow.angle() > 180 ? arrow.angle() - 360 : arrow.angle();
    low = std::min(low, a);
    high = std::max(high, a);
    // Away from the turns it moves by `velocity` degrees a second.
    if (std::abs(a) < arrow.maxAngle - 1) {
      EXPECT_NEAR(std::abs(a - last) * 60, arrow.velocity, 0.5f) << frame;
    }
    last = a;
  }
  EXPECT_NEAR(low, -arrow.maxAngle, 0.5f);
  EXPECT_NEAR(high, arrow.maxAngle, 0.5f);
}

TEST_F(DinoRaceTest, TapsThrowOnlyOnceTheRaceHasStartedAndOnlyWhileTheReserveHasBalls) {
  Controller& c = *game();
  ASSERT_TRUE(TapBoard());  // during the instruction, before the count-down
  EXPECT_EQ(Thrown(), 0);
  StartRace();
  EXPECT_EQ(c.reservedBalls, 3);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(TapBoard());
  EXPECT_EQ(Thrown(), 3);  // the fourth found the reserve empty
  EXPECT_EQ(c.reservedBalls, 0);
  EXPECT_TRUE(ReserveShowsItsCount());
  EXPECT_EQ(GameObject::Find("Hand"), nullptr);  // gone at the first throw
}

// Three quick throws empty the reserve; it refills one ball at a time, the
// first refillTime (and a frame) after the first throw, then one every
// refillTime + 0.25 s, and what it shows always matches what it holds.
TEST_F(DinoRaceTest, TheReserveRefillsOneBallAtATimeUntilFull) {
  Controller& c = *game();
  StartRace();
  const double start = Time::timeAsDouble;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapBoard());
  std::vector<double> refilled;
  int held = 0;
  while (Time::timeAsDouble - start < 3 * (c.refillTime + 0.25) + 1) {
    h->Step();
    ASSERT_TRUE(ReserveShowsItsCount()) << c.reservedBalls;
    if (c.reservedBalls > held) refilled.push_back(Time::timeAsDouble - start);
    held = c.reservedBalls;
  }
  ASSERT_EQ(refilled.size(), 3u);
  EXPECT_NEAR(refilled[0], c.refillTime, 0.1);
  EXPECT_NEAR(refilled[1] - refilled[0], c.refillTime + 0.25, 0.05);
  EXPECT_NEAR(refilled[2] - refilled[1], c.refillTime + 0.25, 0.05);
  EXPECT_EQ(c.reservedBalls, c.capacity());
}

// A throw while a refilled ball is still dropping into place takes that
// ball: the reserve never shows a ball it does not hold, nor hides one it does.
TEST_F(DinoRaceTest, AThrowDuringARefillTakesTheBallJustShown) {
  Controller& c = *game();
  StartRace();
  ASSERT_TRUE(TapBoard());
  ASSERT_TRUE(TapBoard());  // one ball left
  ASSERT_TRUE(h->RunUntil([&] { return c.reservedBalls == 2; }, 3));
  h->RunSeconds(0.1);  // inside the 0.25 s drop
  ASSERT_TRUE(TapBoard());
  EXPECT_EQ(c.reservedBalls, 1);
  for (int frame = 0; frame < 60 * 6; ++frame) {
    ASSERT_TRUE(ReserveShowsItsCount()) << "frame " << frame << ", " << c.reservedBalls << " held";
    h->Step();
  }
  EXPECT_EQ(c.reservedBalls, c.capacity());
}

TEST_F(DinoRaceTest, ATapOnTheTopBarsButtonThrowsNothing) {
  Controller& c = *game();
  StartRace();
  GameObject* back = GameObject::Find("BackButton");
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->activeInHierarchy());
  ASSERT_TRUE(h->RunScript("press BackButton")) << h->lastError();
  EXPECT_EQ(Thrown(), 0);
  EXPECT_EQ(c.reservedBalls, 3);
  ASSERT_TRUE(h->RunScript("release BackButton")) << h->lastError();
  EXPECT_EQ(Thrown(), 0);
}

TEST_F(DinoRaceTest, ABallInAHoleMovesTheDinosaurOnByItsPoints) {
  Open("{\"dinorace\": {\"bumperSpeed\": 0}}");  // the bumper stays out of the way, at the bottom
  Controller& c = *game();
  StartRace();
  const float start = DinoX();
  // Aim straight ahead, at the three-point hole.
  ASSERT_TRUE(h->RunUntil([&] { return std::abs(c.arrow->angle()) < 0.6f || c.arrow->angle() > 359.4f; }, 4));
  ASSERT_TRUE(TapBoard());
  ASSERT_TRUE(h->RunUntil([&] { return c.scoringMove.IsRunning(); }, 3)) << "the ball missed";
  EXPECT_EQ(c.player->GetCurrent(0)->name(), "run");
  ASSERT_TRUE(h->RunUntil([&] { return !c.scoringMove.IsRunning(); }, 5));
  EXPECT_NEAR(DinoX() - start, 3 * c.playerMove, 1e-4);
  EXPECT_EQ(c.player->GetCurrent(0)->name(), "idle");
}

// Points that come in while the dinosaur runs go into one further move that
// follows at once; reaching the winning line exactly wins.
TEST_F(DinoRaceTest, PointsScoredOnTheWayAreRunOnInOneMoveAndTheLineWins) {
  Controller& c = *game();
  StartRace();
  const float start = DinoX();
  c.BallInHall(1);
  h->RunSeconds(0.2);
  c.BallInHall(2);
  c.BallInHall(3);
  EXPECT_EQ(c.nextScore, 5);
  h->RunSeconds(c.playerMove);  // the first point's run is over, the second move has begun
  EXPECT_TRUE(c.scoringMove.IsRunning());
  EXPECT_EQ(c.nextScore, 0);
  ASSERT_TRUE(h->RunUntil([&] { return !c.scoringMove.IsRunning(); }, 10));
  EXPECT_NEAR(DinoX() - start, 6 * c.playerMove, 1e-4);
  EXPECT_FALSE(c.gameFinished);

  // From here the line is exactly one move of whole points away.
  c.xWin = DinoX() + 2 * c.playerMove;
  c.BallInHall(2);
  ASSERT_TRUE(h->RunUntil([&] { return c.gameFinished; }, 5));
  EXPECT_TRUE(c.victory);
  EXPECT_EQ(Logged(*h, "Level End (won)"), 1);
  const auto& won = ManagerUser::UserInfo().gamesCompleted;
  EXPECT_NE(std::find(won.begin(), won.end(), "DinoRace"), won.end());  // the profile has it
}

// The rival reaching the line ends the race lost, even with a ball on its way
// to a hole that would have carried the dinosaur over the line: that ball
// scores nothing, and nothing after the end changes the result.
TEST_F(DinoRaceTest, ARivalArrivingFirstLosesTheChildTheRaceEvenWithABallInTheAir) {
  Open("{\"dinorace\": {\"rivalVelocity\": 1.5, \"playerMove\": 4}}");  // a 2.9 s race; one hole wins it
  Controller& c = *game();
  StartRace();
  const float start = DinoX();
  // Throw so the ball is still rolling when the rival gets there.
  const float raceTime = std::abs(c.enemyDino->transform().position().x) / c.velocity;
  h->RunSeconds(raceTime - 0.45);
  ASSERT_TRUE(TapBoard());
  ASSERT_EQ(Thrown(), 1);
  ASSERT_TRUE(h->RunUntil([&] { return c.gameFinished; }, 2));
  EXPECT_FALSE(c.victory);
  EXPECT_EQ(Thrown(), 1) << "the ball was still in the air";
  ASSERT_TRUE(h->RunUntil([] { return Thrown() == 0; }, 3));  // it lands (or rolls off)
  h->RunSeconds(1);
  EXPECT_EQ(DinoX(), start);

  c.Next();  // a late round's end counts nothing
  EXPECT_EQ(c.currentLevel, 0);
  ASSERT_TRUE(TapBoard());
  h->RunSeconds(0.5);
  EXPECT_EQ(Thrown(), 0);
  EXPECT_EQ(Logged(*h, "Level End"), 1);
  EXPECT_EQ(Logged(*h, "Level End (lost)"), 1);
}

// Losing is kind: the dinosaur sighs and smiles again, the rival hops, and
// the finish screen's replay button starts a new race at once.
TEST_F(DinoRaceTest, ALostRaceEndsGentlyAndTheReplayButtonRacesAgain) {
  Open("{\"dinorace\": {\"rivalVelocity\": 2}}");
  Controller& c = *game();
  StartRace();
  ASSERT_TRUE(h->RunUntil([&] { return c.gameFinished; }, 5));
  EXPECT_EQ(c.player->GetCurrent(0)->name(), "wrong");
  EXPECT_EQ(c.enemyDino->GetCurrent(0)->name(), "ok");
  h->RunSeconds(c.player->GetAnimationDuration("wrong") + 0.2);
  EXPECT_EQ(c.player->GetCurrent(0)->name(), "idle");

  ASSERT_TRUE(h->RunUntil([] { return GameObject::Find("ReplayButton") != nullptr; }, 5));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Tap("ReplayButton")) << h->lastError();
  ASSERT_TRUE(h->RunUntil(
      [] {
        if (GameObject::Find("AdCloseButton")) return true;
        Controller* again = game();
        return again && !again->gameFinished;
      },
      10));
  if (GameObject::Find("AdCloseButton")) {
    h->RunSeconds(0.5);
    ASSERT_TRUE(h->Tap("AdCloseButton"));
  }
  ASSERT_TRUE(h->RunUntil(
      [] {
        Controller* again = game();
        return again && !again->gameFinished && GameObject::Find("PlayButton");
      },
      10));
  EXPECT_EQ(game()->reservedBalls, 3);
}

}  // namespace
