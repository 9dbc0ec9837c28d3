/*
 * Checks the common frame of a mini-game: rounds, score, answers, development keys, replaceable
 * steps, the ending, the star balance and the count-down. The fixture loads a scene with the main
 * object, the fader and a CountingGame, whose overrides count the calls that Level makes. Tests
 * drive Level's public methods or the keyboard, then read those counters, the log, static events
 * and the shared user data. Events are static, so listeners that refer to locals are removed
 * within the test that added them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/App.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/CountDown.h"
#include "game/frame/Fade.h"
#include "game/frame/FadeBuilder.h"
#include "game/frame/Level.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;

namespace {

// A tiny game that counts the hooks the frame calls.
class CountingGame : public Level {
 public:
  int starts = 0, updates = 0, nexts = 0, ends = 0, restarts = 0, ownSteps = 0;
  // Handed to SetStep by one test to stand in for the default step.
  void OwnStep() { ++ownSteps; }

 protected:
  void Start2() override { ++starts; }
  void Update2() override { ++updates; }
  void Next2() override { ++nexts; }
  void End2() override { ++ends; }
  void Restart2() override { ++restarts; }
};

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterScenes();
    SceneRegistry::Instance().Register("LevelTest", [](Scene& scene) {
      // The main object and the fader give the tests their Main::Instance and Fade::Instance.
      scenes::BuildMainObject(scene);
      BuildFade(scene);
      GameObject& go = scene.CreateObject("Game");
      auto& g = go.AddComponent<CountingGame>();
      g.gameName = "Counting";
      g.character = Level::Character::Hollis;
    });
    harness = std::make_unique<TestHarness>();
    ASSERT_TRUE(harness->LoadScene("LevelTest"));
    // Two frames let the game start and run its first update before a test looks at the counters.
    harness->Step(2);
    game = GameObject::Find("Game")->GetComponent<CountingGame>();
    ASSERT_NE(game, nullptr);
  }
  std::unique_ptr<TestHarness> harness;
  CountingGame* game = nullptr;
};

TEST_F(LevelTest, StartResetsAndLogsTheAnalyticsEvent) {
  EXPECT_EQ(game->starts, 1);
  EXPECT_TRUE(harness->HasLog("game_start"));
  EXPECT_GT(game->updates, 0);
}

TEST_F(LevelTest, TheLastRoundEndsInVictoryWithoutNext2) {
  std::vector<int> raised;
  int id = Level::OnNext().Add([&](Level& l) { raised.push_back(l.currentLevel); });
  // Five calls play the whole game: the first four lead to Next2, and the fifth ends the play
  // through End2.
  for (int i = 0; i < 5; ++i) game->Next();
  Level::OnNext().Remove(id);
  EXPECT_EQ(game->nexts, 4);
  EXPECT_EQ(game->ends, 1);
  EXPECT_TRUE(game->victory);
  EXPECT_TRUE(game->gameFinished);
  EXPECT_EQ(raised, (std::vector<int>{0, 1, 2, 3, 4}));  // raised before the count goes up
  EXPECT_TRUE(harness->HasLog("Level End (won)"));
  EXPECT_TRUE(harness->HasLog("game_completed"));

  // A round that finishes late, after the end, starts nothing.
  game->Next();
  // The count stays at 5, so the late call neither advances the round nor ends the play again.
  EXPECT_EQ(game->currentLevel, 5);
  EXPECT_EQ(game->nexts, 4);

  int updates = game->updates;
  harness->Step(3);
  EXPECT_EQ(game->updates, updates);  // finished: no Update2 until Restart
  game->Restart();
  EXPECT_TRUE(game->victory);  // kept from the last play
  EXPECT_FALSE(game->gameFinished);
  EXPECT_EQ(game->restarts, 1);
  harness->Step();
  EXPECT_GT(game->updates, updates);
}

TEST_F(LevelTest, ScoreFloorsAtZeroAfterRaisingAndCongratulatesOncePerGap) {
  std::vector<int> seen;
  int congrats = 0;
  int a = Level::OnScore().Add([&](Level& l) { seen.push_back(l.score); });
  int b = Level::OnCongrats().Add([&](Level&) { ++congrats; });
  // The score goes 3, then 3 - 10 = -7, and is set to 0 after the listeners have run. The gap sums
  // the same points without a floor and stays at -7.
  game->AddScore(3);
  game->AddScore(-10);
  EXPECT_EQ(seen.back(), -7);  // listeners see it before the floor
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->currentGap, -7);
  // Clears the -7, so the next points count from zero.
  game->currentGap = 0;
  game->AddScore(40);
  EXPECT_EQ(congrats, 1);
  EXPECT_EQ(game->currentGap, 0);
  // A large gain still congratulates once: the 100 points are not split into several gaps.
  game->AddScore(100);
  EXPECT_EQ(congrats, 2);
  Level::OnScore().Remove(a);
  Level::OnCongrats().Remove(b);
}

TEST_F(LevelTest, WrongAnswersFlashRedAndGoodOnesLeaveTheFaderAlone) {
  Fade* fade = Fade::Instance();
  ASSERT_NE(fade, nullptr);
  game->Answer(true);
  harness->Step();
  EXPECT_FALSE(fade->imageStandard->enabled());
  game->Answer(false);
  // The flash is looked for two frames after the answer, and 0.3 s later it has to be over.
  harness->Step(2);
  EXPECT_TRUE(fade->imageStandard->enabled());
  harness->RunSeconds(0.3);
  EXPECT_FALSE(fade->imageStandard->enabled());  // transparent start: off again
}

TEST_F(LevelTest, DebugKeysEndThePlayOnlyWhereDevelopmentKeysAreOn) {
  // A player's window: a keyboard wins nothing.
  App::SetDevKeys(false);
  // Both keys are pressed while development keys are off, and the play must go on.
  for (engine::Key key : {Key::W, Key::L}) ASSERT_TRUE(harness->Key(key));
  EXPECT_FALSE(game->gameFinished);
  EXPECT_EQ(game->ends, 0);

  App::SetDevKeys(true);
  ASSERT_TRUE(harness->Key(Key::L));
  EXPECT_TRUE(game->gameFinished);
  EXPECT_FALSE(game->victory);
  EXPECT_TRUE(harness->HasLog("Level End (lost)"));
  // Opens a new play after the loss, so that W is tried on one that is not finished.
  game->Restart();
  ASSERT_TRUE(harness->Key(Key::W));
  EXPECT_TRUE(game->victory);
}

// A game's own step takes the place of the whole per-frame step (keys and
// Update2) until Restart brings the default back.
TEST_F(LevelTest, AGamesOwnStepReplacesTheFrameStepUntilRestart) {
  int quiet = 0;
  // SetStep takes a callable on Level here and a member function of the game further down.
  game->SetStep([&quiet](Level&) { ++quiet; });
  const int updates = game->updates;
  harness->Step(3);
  EXPECT_EQ(quiet, 3);
  ASSERT_TRUE(harness->Key(Key::W));
  EXPECT_FALSE(game->gameFinished);  // the development keys are the default step's
  // Replaces the quiet step directly, with no Restart between the two.
  game->SetStep(&CountingGame::OwnStep);
  harness->Step(2);
  EXPECT_EQ(game->ownSteps, 2);
  EXPECT_EQ(game->updates, updates);
  game->End(true);
  harness->Step();
  EXPECT_EQ(game->ownSteps, 3);  // finished or not: the game decides
  game->Restart();
  EXPECT_FALSE(game->hasOwnStep());
  harness->Step();
  EXPECT_EQ(game->ownSteps, 3);
  // Exactly one more than before the first SetStep: no update ran under either own step, and one
  // ran after Restart.
  EXPECT_EQ(game->updates, updates + 1);
  ASSERT_TRUE(harness->Key(Key::L));
  EXPECT_TRUE(game->gameFinished);
}

TEST_F(LevelTest, AVictoryIsRecordedOnceThenTheFinishScreenIsAsked) {
  User& user = ManagerUser::UserInfo();
  game->End(true);
  game->Restart();
  game->End(true);
  // The game is recorded under its gameName, and the second victory must not add it again.
  EXPECT_EQ(std::count(user.gamesCompleted.begin(), user.gamesCompleted.end(), "Counting"), 1);
  harness->RunSeconds(1.2);
  EXPECT_TRUE(harness->HasLog("OnEndLevel 2"));
}

TEST_F(LevelTest, BalanceChangesSaveAtOnceAndTheCounterFollows) {
  Main* main = Main::Instance();
  ASSERT_NE(main, nullptr);
  User& user = ManagerUser::UserInfo();
  // The sums below start from this balance, so the test stops here if it differs.
  ASSERT_EQ(user.starsAmount, 5000);
  main->AddAmount(250, 0.1f);
  EXPECT_EQ(user.starsAmount, 5250);  // stored before the count runs
  // Loads the data anew instead of reading the user in memory, which shows that the change was
  // really saved.
  User stored = ManagerUser::DataLoad();
  EXPECT_EQ(stored.starsAmount, 5250);
  // Longer than the 0.1 s count, so the label has reached its final number.
  harness->RunSeconds(0.2);
  EXPECT_EQ(main->starsText->text, "5250");

  // One star short of the price: the balance must stay as it is and the screen must flash.
  user.starsAmount = 9;
  main->Substract(10, 0.1f);
  EXPECT_EQ(user.starsAmount, 9);
  harness->Step(2);
  EXPECT_TRUE(Fade::Instance()->imageStandard->enabled());  // the red flash
  EXPECT_FALSE(main->SubstractAmount(10, 0.1f));
  // Spending exactly what is left is allowed and brings the balance to 0.
  EXPECT_TRUE(main->SubstractAmount(9, 0.1f));
  EXPECT_EQ(user.starsAmount, 0);
}

// Needs no fixture, because BackTarget works from the scene name alone.
TEST(MainBackTest, BackButtonTargets) {
  struct Case {
    const char* scene;
    const char* target;
  };
  // Some games lead back to the scene of their pair of characters. Such a scene and Stickers lead
  // to Menu, and Menu leads to itself.
  for (Case c : {Case{"Tic-Tac-Toe", "Hollis&Pumble"}, Case{"PumbleHealing", "Lila&Nutmeg"},
                 Case{"SubwaySurfer", "Orrin&Sprocket"}, Case{"Stickers", "Menu"}, Case{"Lila&Nutmeg", "Menu"},
                 Case{"Menu", "Menu"}}) {
    EXPECT_EQ(Main::BackTarget(c.scene), c.target) << c.scene;
  }
}

}  // namespace

namespace {

TEST_F(LevelTest, CountDownShowsThreeTwoOneGoThenStartsThePlayAfterFourSeconds) {
  // Put together by hand instead of by the builder. The button and label are separate objects, not
  // children of the count-down, so its removal does not take them along.
  GameObject& go = GameObject::Create("CountDown");
  auto& countdown = go.AddComponent<CountDown>();
  GameObject& button = GameObject::Create("PlayButton");
  GameObject& label = GameObject::Create("Counter");
  label.AddComponent<RectTransform>();
  auto& text = label.AddComponent<Text>();
  countdown.playButton = button;
  countdown.counter = text;
  Handle<GameObject> self(go);
  int started = 0;
  int id = CountDown::OnGameStart().Add([&] { ++started; });
  std::vector<std::string> shown;
  countdown.Play();
  EXPECT_FALSE(button.activeSelf());
  // Four seconds of frames and two to spare; the loop leaves as soon as the start event arrives.
  for (int i = 0; i < 4 * 60 + 2; ++i) {
    // Read before the step, so the 3 that Play shows at once is noted too.
    if (shown.empty() || shown.back() != text.text) shown.push_back(text.text);
    if (started) break;
    harness->Step();
  }
  CountDown::OnGameStart().Remove(id);
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO!"}));
  EXPECT_EQ(started, 1);
  EXPECT_NEAR(Time::time, 4.0 + 2.0 / 60, 0.1);  // the fixture's two frames, then four seconds
  // The removal is checked one frame after the start event.
  harness->Step();
  EXPECT_FALSE(self);  // the count-down removes itself
}

}  // namespace
