/*
 * Tests the memory game by loading its scene in the harness and tapping cards by object name. One
 * plain test feeds bad settings and expects the scene to be refused; the others share a fixture
 * that opens the game, records where the demonstrating hand clicks and waits until cards are
 * dealt. Because the deal is not fixed, the tests read the card ids to learn the pairs, then turn
 * matching or differing cards on purpose. Some tests write the controller's round number, card
 * counts or framing directly to reach a state without playing up to it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/CardFlip.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/frame/Hand.h"
#include "game/games/puzzle/Memory/Card.h"
#include "game/games/puzzle/Memory/Controller.h"
#include "game/progress/Main.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using Memory::Card;
using Memory::Controller;

namespace {

// Stands outside the fixture because the fixture's SetUp expects the game to open, while here
// loading must fail.
TEST(MemoryRounds, RoundsThatCannotBeDealtAreRefusedWhenTheSceneIsBuilt) {
  struct Case {
    const char* settings;
    const char* says;
  };
  // The cases cover an odd count, a zero, more rounds than card counts, and 14, which is even but
  // over the board's 12 places.
  const Case cases[] = {
      {R"({"memory": {"levels": [4, 5, 8, 12]}})", "Memory: round 2 deals 5 cards; a round deals pairs"},
      {R"({"memory": {"levels": [4, 0, 8, 12]}})", "Memory: round 2 deals 0 cards; a round deals pairs"},
      {R"({"memory": {"iterations": 5}})", "Memory: 4 card counts for 5 rounds"},
      {R"({"memory": {"levels": [4, 14, 8, 12]}})", "Memory: round 2 deals 14 cards; the board holds 12"},
  };
  // The process id in the name keeps test processes running side by side from overwriting each
  // other's settings.
  const std::string settings = ::testing::TempDir() + "memory-rounds-" + std::to_string(getpid()) + ".json";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.settings);
    // The scenes are registered afresh for each case, so nothing registered for the case before
    // carries over.
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    // The temporary stream closes at the end of this statement, so the settings are fully on disk
    // before the harness is built.
    std::ofstream(settings) << k.settings;
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    options.settingsFile = settings;
    TestHarness h(options);
    EXPECT_FALSE(h.LoadScene("Memory", 2));
    EXPECT_TRUE(h.HasLog(k.says));
    // A refused scene must leave no game object behind, besides returning false and logging its
    // reason.
    EXPECT_EQ(GameObject::Find("Memory"), nullptr);
  }
  std::filesystem::remove(settings);
  SceneRegistry::Instance().Clear();
}

class MemoryTest : public GameSceneTest {
 protected:
  void SetUp() override {
    hand.clear();
    OpenGame("Memory");
    // The hand's first demonstration, as the round is dealt.
    if (GameObject* g = GameObject::Find("Hand")) {
      // The callback holds a handle and tests it before use, as the hand goes away at the first
      // turn. Only "Click" states are recorded, so hand[0] and hand[1] are the two cards the first
      // demonstration points at.
      Handle<Hand> demo(g->GetComponent<Hand>());
      demo->played.Add([this, demo](const std::string& state) {
        if (state == "Click" && demo) hand.push_back(demo->position());
      });
    }
    ASSERT_TRUE(h->RunUntil([] { return game() && game()->dealt > 0; }, 5));
  }

  static Controller* game() { return Find<Controller>("Memory"); }
  static Card& CardAt(int i) { return *game()->CardAt(i); }
  static std::string Name(int i) { return "Card" + std::to_string(i); }
  // The dealt cards by picture: each entry one pair.
  static std::vector<std::pair<int, int>> Pairs() {
    // Places are grouped by card id and then taken two by two: ids 7, 3, 7, 3 at places 0 to 3
    // give (1, 3) and (0, 2), in order of id. A card without a partner is left out, because k + 1
    // must also be a valid index.
    std::map<int, std::vector<int>> byId;
    for (int i = 0; i < game()->dealt; ++i) byId[CardAt(i).id].push_back(i);
    std::vector<std::pair<int, int>> pairs;
    for (auto& [id, places] : byId)
      for (size_t k = 0; k + 1 < places.size(); k += 2) pairs.emplace_back(places[k], places[k + 1]);
    return pairs;
  }
  int Effects(const ManagerSound::Clip& clip) const {
    return static_cast<int>(std::count_if(ManagerSound::EffectsL().begin(), ManagerSound::EffectsL().end(),
                                          [&](auto& s) { return s && s->clip == clip; }));
  }
  // The half second lets both turns finish and the pair be judged. No other card may be open at
  // the start, or the second tap would be a third card and do nothing.
  void Turn(int a, int b) {
    ASSERT_TRUE(h->Tap(Name(a)));
    ASSERT_TRUE(h->Tap(Name(b)));
    h->RunSeconds(0.5);
  }
  // The board framed as for the last round, which shows every place.
  static void ShowEveryPlace() {
    Controller& c = *game();
    // Routines are stopped first, so that none already running can go on changing the board after
    // it is framed here.
    c.StopAllRoutines();
    c.transform().SetLocalScale(c.configValues.back().scale);
    c.transform().SetLocalPosition(c.configValues.back().position);
  }
  void FindEveryPair() {
    // Pairs() is evaluated once, before the first tap, so the list stays the same while cards are
    // found.
    for (auto [a, b] : Pairs()) Turn(a, b);
  }

  std::vector<Vector3> hand;
};

TEST_F(MemoryTest, TheHandShowsARealPairAndGoesAtTheFirstTurn) {
  Controller& c = *game();
  EXPECT_EQ(c.dealt, c.levels.front());
  ASSERT_TRUE(h->RunUntil([this] { return hand.size() >= 2; }, 5));
  // Finds the dealt card whose centre lies within one design pixel of the recorded click on both
  // axes, or -1, which the assertions below reject.
  auto cardUnder = [&](Vector3 design) {
    for (int i = 0; i < c.dealt; ++i) {
      Vector2 p = Camera::main()->WorldToDesignPoint(CardAt(i).transform().position());
      if (std::abs(p.x - design.x) < 1 && std::abs(p.y - design.y) < 1) return i;
    }
    return -1;
  };
  const int from = cardUnder(hand[0]), to = cardUnder(hand[1]);
  ASSERT_GE(from, 0);
  ASSERT_GE(to, 0);
  EXPECT_NE(from, to);
  EXPECT_EQ(CardAt(from).id, CardAt(to).id);

  // Taps a card other than the one the hand clicked first: place 1 if that was place 0, otherwise
  // place 0.
  ASSERT_TRUE(h->Tap(Name(from == 0 ? 1 : 0)));
  h->RunSeconds(0.5);
  EXPECT_EQ(GameObject::Find("Hand"), nullptr);
}

TEST_F(MemoryTest, TapsOnOpenTurningOrFoundCardsAndAThirdWhileTwoAreOpenDoNothing) {
  Controller& c = *game();
  Main& main = *Main::Instance();
  const auto pairs = Pairs();
  ASSERT_GE(pairs.size(), 2u);
  // With pairs (0, 2) and (1, 3) this gives a = 0, b = 1 and third = 2: a and b differ, while
  // third matches a.
  const int a = pairs[0].first, b = pairs[1].first, third = pairs[0].second;

  ASSERT_TRUE(h->Tap(Name(a)));
  EXPECT_TRUE(CardAt(a).fliping);
  EXPECT_TRUE(CardAt(a).flip->turning());  // the engine's card turn
  EXPECT_EQ(Effects(c.cardFlipSound), 1);
  // The flip sound count staying at 1 shows that the tap on a turning card was ignored.
  ASSERT_TRUE(h->Tap(Name(a)));  // turning
  EXPECT_EQ(Effects(c.cardFlipSound), 1);

  ASSERT_TRUE(h->Tap(Name(b)));
  h->RunSeconds(0.45);
  EXPECT_TRUE(CardAt(a).flip->faceUp());
  EXPECT_TRUE(CardAt(b).flip->faceUp());
  EXPECT_EQ(Effects(main.wrongAnswer), 1);  // two pictures that differ
  EXPECT_EQ(c.OpenCards(), 2);

  // While the two are open a third card stays down, and so does a face-up one.
  for (int k : {third, a}) ASSERT_TRUE(h->Tap(Name(k)));
  h->Step();
  EXPECT_TRUE(CardAt(third).hidden);
  EXPECT_FALSE(CardAt(third).fliping);
  EXPECT_FALSE(CardAt(third).flip->turning());

  // Covers the wait after a mistake and the turn back down, with 0.1 s to spare.
  h->RunSeconds(c.waitTimeOnError + CardAt(a).flipCoverTime + 0.1);
  for (int k : {a, b}) {
    EXPECT_TRUE(CardAt(k).hidden);
    EXPECT_FALSE(CardAt(k).flip->showingFace());
  }
  EXPECT_EQ(c.OpenCards(), 0);

  // Now the third one turns, and with its partner makes a pair that stays.
  Turn(third, a);
  EXPECT_TRUE(CardAt(a).blocked);
  EXPECT_TRUE(CardAt(third).blocked);
  // Exactly one pair's points also shows that the earlier mistake neither added nor took any.
  EXPECT_EQ(c.score, c.pointsPair);
  ASSERT_TRUE(h->Tap(Name(a)));  // found: out of play
  EXPECT_FALSE(CardAt(a).fliping);
  EXPECT_TRUE(CardAt(a).flip->faceUp());
}

TEST_F(MemoryTest, PairsScoreTheLastEndsTheRoundAndTheNextIsDealtASecondLater) {
  Controller& c = *game();
  const auto pairs = Pairs();
  // Stops one short, leaving the last pair for the timed part below.
  for (size_t i = 0; i + 1 < pairs.size(); ++i) Turn(pairs[i].first, pairs[i].second);
  EXPECT_EQ(c.score, c.pointsPair * static_cast<int>(pairs.size() - 1));
  EXPECT_EQ(c.currentLevel, 0);
  h->ClearLog();
  // Tapped directly and not through Turn, whose half second of waiting would blur the time
  // measured from the round's end.
  ASSERT_TRUE(h->Tap(Name(pairs.back().first)));
  ASSERT_TRUE(h->Tap(Name(pairs.back().second)));
  ASSERT_TRUE(h->RunUntil([&c] { return c.currentLevel == 1; }, 2));
  EXPECT_EQ(c.score, c.pointsPair * static_cast<int>(pairs.size()) + c.pointsLevel);
  // One round finished out of four.
  EXPECT_TRUE(h->HasLog("ProgressBar SetAmount: 0.25"));
  // The two waits bracket the second: the old deal still stands at 0.9 s and the new one is there
  // by 1.1 s.
  h->RunSeconds(0.9);
  EXPECT_EQ(c.dealt, c.levels[0]);
  h->RunSeconds(0.2);
  EXPECT_EQ(c.dealt, c.levels[1]);
  EXPECT_TRUE(h->HasLog(std::to_string(c.levels[1]) + " cards dealt"));
  for (int i = 0; i < c.dealt; ++i) EXPECT_TRUE(CardAt(i).hidden) << i;
}

// What is dealt decides the round's end: a count larger than the board's
// places deals what fits, an odd one leaves a card out, and either round ends
// with its last pair.
TEST_F(MemoryTest, ARoundEndsWithTheLastPairOfWhatWasDealt) {
  Controller& c = *game();
  const int places = static_cast<int>(c.cards.size());
  struct Case {
    int asked, dealt;
  };
  // On a board of 12 places the first case asks for 18 and gets 12; the second asks for 5 and gets
  // 4.
  for (Case k : {Case{places + 6, places}, Case{5, 4}}) {
    SCOPED_TRACE(k.asked);
    const int round = c.currentLevel;
    c.levels[static_cast<size_t>(round)] = k.asked;
    // The framing comes before the taps, since every place has to be on screen to be tapped.
    ShowEveryPlace();
    c.CreateCards(k.asked);
    EXPECT_EQ(c.dealt, k.dealt);
    for (int i = 0; i < places; ++i) EXPECT_EQ(c.cards[static_cast<size_t>(i)]->activeSelf(), i < k.dealt) << i;
    FindEveryPair();
    ASSERT_TRUE(h->RunUntil([&c, round] { return c.currentLevel == round + 1; }, 2));
    // Lets the game's own deal, due a second after the round ends, happen now and not in the
    // middle of the next case.
    h->RunSeconds(1.2);
  }
  EXPECT_TRUE(h->HasLog("Memory: 5 cards cannot all be paired; one is left out"));
}

TEST_F(MemoryTest, AfterTheLastRoundNothingMoreIsDealtOrScored) {
  Controller& c = *game();
  // Moves straight to the last round, so finding its pairs ends the game.
  c.currentLevel = c.iterations - 1;
  ShowEveryPlace();
  c.CreateCards(c.levels.back());
  FindEveryPair();
  EXPECT_TRUE(c.gameFinished);
  EXPECT_TRUE(c.victory);
  EXPECT_TRUE(h->HasLog("Level End (won)"));
  EXPECT_TRUE(h->HasLog("ProgressBar SetAmount: 1"));

  const int score = c.score;
  h->ClearLog();
  // A late call must not push the level beyond the number of rounds.
  c.Next();
  EXPECT_EQ(c.currentLevel, c.iterations);
  for (int i = 0; i < c.dealt; ++i) ASSERT_TRUE(h->Tap(Name(i)));
  // Longer than the second between rounds, so a deal wrongly scheduled would show in the cleared
  // log.
  h->RunSeconds(1.5);
  EXPECT_FALSE(h->HasLog("cards dealt"));
  EXPECT_FALSE(h->HasLog("Level End"));
  EXPECT_EQ(c.score, score);
}

}  // namespace
