/*
 * Plays the counting game through its real scene: signs are tapped by name through the harness,
 * and the controller's fields are read to see what came of it. The game swaps between two screens,
 * with the camera panning from one to the other, so the helpers first work out which screen holds
 * the current question and which sign is right. Taps count only while canClick is set, hence the
 * waits between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/TextRenderer.h"
#include "game/games/puzzle/Counting/Controller.h"
#include "game/progress/Main.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using Counting::Controller;

namespace {

class CountingTest : public GameSceneTest {
 protected:
  void SetUp() override { Open(""); }
  void Open(const std::string& json, int width = 1334, int height = 750) {
    OpenGame("Counting", json, width, height);
    ASSERT_NE(game(), nullptr);
  }

  static Controller* game() { return Find<Controller>("Counting"); }
  static std::string ScreenName() { return game()->initialNextScreen ? "SecondScreen" : "FirstScreen"; }
  // Gives the first sign that is right, or the first that is wrong, and -1 if there is none. With
  // answers 4, 7, 2 and answer 7, SignOf(true) is 1 and SignOf(false) is 0.
  static int SignOf(bool right) {
    Controller& c = *game();
    for (size_t i = 0; i < c.answers.size(); ++i)
      if ((c.answers[i] == c.answer) == right) return static_cast<int>(i);
    return -1;
  }
  bool TapSign(bool right) { return h->Tap(ScreenName() + "/Sign" + std::to_string(SignOf(right))); }
  static int Shown(const Controller::DinosScreen& s) {
    int n = 0;
    for (auto* list : {&s.bigDinos, &s.midDinos, &s.smallDinos})
      for (auto& d : *list) n += d->activeSelf() ? 1 : 0;
    return n;
  }
  // Counts the entries of the sound manager's effect list that play this clip, skipping empty
  // entries, so two wrong taps in a row give 2.
  int Effects(const Controller::Clip& clip) const {
    return static_cast<int>(std::count_if(ManagerSound::EffectsL().begin(), ManagerSound::EffectsL().end(),
                                          [&](auto& s) { return s && s->clip == clip; }));
  }
  bool WaitForTaps() {
    return h->RunUntil([] { return game()->canClick; }, 5);
  }
};

TEST_F(CountingTest, EachQuestionShowsItsCountAndThreeDifferentSignsOneRight) {
  Controller& c = *game();
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Random::InitState(seed);
    // The screen is picked before the call because NextCount fills the one not in use: while
    // initialNextScreen is true the second screen is current, so the new question appears on the
    // first.
    Controller::DinosScreen& screen = c.initialNextScreen ? c.firstScreen : c.secondScreen;
    c.NextCount();
    seen.insert(c.answer);
    ASSERT_GE(c.answer, 1);
    ASSERT_LE(c.answer, 9);
    std::set<int> signs(c.answers.begin(), c.answers.end());
    EXPECT_EQ(signs.size(), 3u);
    EXPECT_EQ(std::count(c.answers.begin(), c.answers.end(), c.answer), 1);
    EXPECT_EQ(Shown(screen), c.answer);
    // Sizes take turns from the big ones: a count of n shows ceil(n/3) big ones.
    int big = 0;
    for (auto& d : screen.bigDinos) big += d->activeSelf() ? 1 : 0;
    // The integer form of ceil(n/3). For 7 dinosaurs the big ones are the 1st, 4th and 7th, and (7
    // + 2) / 3 is 3.
    EXPECT_EQ(big, (c.answer + 2) / 3);
    for (size_t i = 0; i < 3; ++i) {
      auto* text = screen.answerFields[i]->transform().children().front()->gameObject().GetComponent<TextRenderer>();
      EXPECT_EQ(text->text, std::to_string(c.answers[i]));
    }
    // This loop calls NextCount back to back, so the places taken by the last question are given
    // back by hand.
    std::fill(c.positionUsed.begin(), c.positionUsed.end(), -1);
  }
  EXPECT_TRUE(seen.count(1) && seen.count(9));  // both ends come up: one dinosaur, and all nine places
}

struct MaxNumCase {
  int maxNum;
  int used;
  bool warned;
};

TEST_F(CountingTest, MaxNumIsClampedToWhatTheSceneCanPlace) {
  // Three different signs need at least three numbers to choose from, so 1 and 2 are raised to 3.
  // The scene has nine places, so 12 is lowered to 9. Only a changed value is logged.
  const MaxNumCase cases[] = {{1, 3, true}, {2, 3, true}, {5, 5, false}, {12, 9, true}};
  for (const MaxNumCase& k : cases) {
    Open("{\"counting\": {\"maxNum\": " + std::to_string(k.maxNum) + "}}");
    // Each Open loads the game anew, so the controller has to be looked up again inside the loop.
    Controller& c = *game();
    EXPECT_EQ(c.maxNum, k.used) << k.maxNum;
    EXPECT_EQ(h->HasLog("Counting: maxNum " + std::to_string(k.maxNum)), k.warned) << k.maxNum;
    for (int round = 0; round < 20; ++round) {
      std::fill(c.positionUsed.begin(), c.positionUsed.end(), -1);
      c.NextCount();
      EXPECT_LE(c.answer, k.used);
      EXPECT_EQ(std::set<int>(c.answers.begin(), c.answers.end()).size(), 3u);
    }
  }
}

TEST_F(CountingTest, AWrongSignCostsOnlyTheReactionAndTheQuestionStays) {
  Controller& c = *game();
  Main* main = Main::Instance();
  ASSERT_NE(main, nullptr);
  const int answer = c.answer;
  const auto answers = c.answers;
  ASSERT_TRUE(TapSign(false));
  ASSERT_TRUE(TapSign(false));
  EXPECT_EQ(Effects(main->wrongAnswer), 2);
  EXPECT_EQ(c.answer, answer);
  EXPECT_EQ(c.answers, answers);
  EXPECT_TRUE(c.canClick);
  // Two seconds is longer than the 0.75 s wait after a right answer, so a wrongly accepted tap
  // would have raised the level by now.
  h->RunSeconds(2);
  EXPECT_EQ(c.currentLevel, 0);
  ASSERT_TRUE(TapSign(true));
  EXPECT_EQ(Effects(main->goodAnswer), 1);
  h->RunSeconds(1);
  EXPECT_EQ(c.currentLevel, 1);
}

TEST_F(CountingTest, TapsDuringThePanCountNothingAndTheCameraArrives) {
  Controller& c = *game();
  ASSERT_TRUE(TapSign(true));
  EXPECT_FALSE(c.canClick);
  // The signs of the scene that is going away, and wild taps, during the 0.75 s + pan.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h->Tap("FirstScreen/Sign" + std::to_string(i)));
  h->RunSeconds(0.8);
  EXPECT_EQ(c.currentLevel, 1);
  // Calling CheckAnswer directly goes past the touch input, so the controller itself has to refuse
  // answers during the pan.
  for (int i = 0; i < 3; ++i) c.CheckAnswer(i);
  ASSERT_TRUE(WaitForTaps());
  EXPECT_EQ(c.currentLevel, 1);
  EXPECT_NEAR(Camera::main()->transform().position().x, c.finalX, 1e-4);
  EXPECT_TRUE(h->HasLog("ProgressBar SetAmount: 0.16666667"));  // 1 of 6, not 0
}

TEST_F(CountingTest, TheGameEndsWonAfterItsCountsAndALateNextDoesNothing) {
  Controller& c = *game();
  for (int round = 0; round < c.iterations; ++round) {
    // Every round begins by waiting for canClick, because a tap made during the pan would be
    // ignored and the count of rounds would fall short.
    ASSERT_TRUE(WaitForTaps()) << round;
    ASSERT_TRUE(TapSign(true)) << round;
    h->RunSeconds(0.8);
  }
  EXPECT_TRUE(c.gameFinished);
  EXPECT_TRUE(c.victory);
  EXPECT_TRUE(h->HasLog("Level End (won)"));
  const int level = c.currentLevel;
  // Called straight on the controller, as a late timer or tap might do after the end. The level
  // must not move.
  c.Next();
  c.CheckAnswer(0);
  h->RunSeconds(2);
  EXPECT_EQ(c.currentLevel, level);
}

TEST_F(CountingTest, OnAWiderScreenTheSecondSceneLiesFurtherRight) {
  // Copied as a number, since the next Open replaces the controller it came from.
  const float normal = game()->finalX;
  Open("", 2400, 1080);
  EXPECT_GT(game()->finalX, normal);
  EXPECT_NEAR(GameObject::Find("SecondScreen")->transform().position().x, game()->finalX, 1e-4);
}

}  // namespace
