// The Hollis and Pumble puzzle games as a child meets them: from the start-up
// scene through the menu and the hub (paying for the game), played to the
// finish screen, the reward taken and back to the hub, with the profile
// keeping the game, the stars and the sticker. And in every language the
// game's instruction is spoken in that language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/games/puzzle/Counting/Controller.h"
#include "game/games/puzzle/Memory/Card.h"
#include "game/games/puzzle/Memory/Controller.h"
#include "game/games/puzzle/Operations/Controller.h"
#include "game/games/puzzle/Tetris/Controller.h"
#include "game/games/puzzle/Tetris/Layouts.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/UserFile.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace {

// Compares the active scene's name exactly, so it is false for as long as another scene is the
// active one.
bool Active(const std::string& scene) { return SceneManager::GetActiveScene().name() == scene; }

// An object that isn't found counts as not shown, so this can be polled while a scene is still
// being built or left.
bool Shown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// Hands the game back as its Level base, so one test can drive all four games. It gives null until
// both the object and its Level are there, which lets a wait use it as a condition.
Level* Game(const std::string& object) {
  GameObject* root = GameObject::Find(object);
  return root ? root->GetComponent<Level>() : nullptr;
}

// Fills each board as it is drawn in its template, every figure by its
// first block.
bool PlayTetris(TestHarness& h, Level& level) {
  // The cast is unchecked: a row of kJourneys must pair each scene with the player written for
  // that scene's controller.
  auto& c = static_cast<Tetris::Controller&>(level);
  while (!c.gameFinished) {
    // Waits until the board takes figures or the game is over; both end the wait, so the next line
    // has to tell them apart.
    if (!h.RunUntil([&c] { return !c.waitingIteration || c.gameFinished; }, 5)) return false;
    if (c.gameFinished) break;
    // The layout is found in two steps: currentLevel picks an entry of lvlsDone, and that entry is
    // the index into Layouts(). With currentLevel 1 and lvlsDone[1] equal to 4, the fifth layout
    // is played.
    const Tetris::Layout& layout =
        Tetris::Layouts()[static_cast<size_t>(c.lvlsDone[static_cast<size_t>(c.currentLevel)])];
    for (int i = 0; i < layout.FigureCount(); ++i) {
      // Block0 is the handle of the drag, so its target must be the home cell of the figure's
      // first block. A first block at x 2, y 1 is dragged to "Cell2_1", and the rest of the figure
      // has to land right from that.
      Tetris::Block home = layout.FigureBlocks(i).front();
      if (!h.Drag("Layout/Figure" + std::to_string(i) + "/Block0",
                  "Cell" + std::to_string(home.x) + "_" + std::to_string(home.y), 0.4))
        return false;
      h.RunSeconds(0.3);
    }
    h.RunSeconds(0.2);
    // After the last figure the game must be changing boards or finished. If it is neither, a
    // figure didn't land, and going round again would drag figures that are already placed.
    if (!c.waitingIteration && !c.gameFinished) return false;  // the board should be full
  }
  return true;
}

// Turns the dealt cards in pairs, round after round, each pair once the
// board has come to rest.
bool PlayMemory(TestHarness& h, Level& level) {
  auto& c = static_cast<Memory::Controller&>(level);
  // This wait for dealt cards is made once only. Later rounds rely on the fixed pauses in the loop
  // to have their cards dealt before the board is read.
  if (!h.RunUntil([&c] { return c.dealt > 0; }, 5)) return false;
  while (!c.gameFinished) {
    h.RunSeconds(1);  // the zoom to this round's board
    // Kept from before the taps, so the wait at the end of the round can see currentLevel pass it.
    const int round = c.currentLevel;
    // Groups the places on the board by the picture's id. The cards are read from the controller,
    // so no tap is spent on finding out what they show.
    std::map<int, std::vector<int>> byPicture;
    for (int i = 0; i < c.dealt; ++i) byPicture[c.CardAt(i)->id].push_back(i);
    // One picture may lie on more than two cards, so its places are taken two at a time: places 1,
    // 4, 6 and 9 give the pairs 1 with 4 and 6 with 9. An odd card at the end is left alone, and
    // the test k + 1 < size() keeps both indexes inside the list.
    for (const auto& [picture, places] : byPicture)
      for (size_t k = 0; k + 1 < places.size(); k += 2) {
        if (!h.Tap("Card" + std::to_string(places[k])) || !h.Tap("Card" + std::to_string(places[k + 1]))) return false;
        h.RunSeconds(0.5);
      }
    if (!h.RunUntil([&c, round] { return c.gameFinished || c.currentLevel > round; }, 2)) return false;
    if (!c.gameFinished) h.RunSeconds(1.1);  // the next round is dealt
  }
  return true;
}

// Taps the sign with the right count, question after question, once the
// signs take taps.
bool PlayCounting(TestHarness& h, Level& level) {
  auto& c = static_cast<Counting::Controller&>(level);
  while (!c.gameFinished) {
    // Taps count only while canClick is set, so each question starts with this wait. Eight seconds
    // without it, or without the end of the game, gives up.
    if (!h.RunUntil([&c] { return c.canClick || c.gameFinished; }, 8)) return false;
    if (c.gameFinished) break;
    // The position of the right number in answers is also the number of its sign: with answers 3,
    // 5, 4 and answer 5, the tap goes to Sign1. An answer that is not on offer ends the play as
    // failed.
    const auto right = std::find(c.answers.begin(), c.answers.end(), c.answer);
    if (right == c.answers.end()) return false;
    // The signs are looked up under one of two screens, so the path has to name the screen in use;
    // initialNextScreen tells which.
    const std::string screen = c.initialNextScreen ? "SecondScreen" : "FirstScreen";
    if (!h.Tap(screen + "/Sign" + std::to_string(right - c.answers.begin()))) return false;
    // Gives the tap time to take effect before canClick is read again for the next question.
    h.RunSeconds(0.8);
  }
  return true;
}

// Drags the sum's radishes onto the cloud one by one, then taps the check.
bool PlayOperations(TestHarness& h, Level& level) {
  auto& c = static_cast<Operations::Controller&>(level);
  while (!c.gameFinished) {
    if (!h.RunUntil([&c] { return !c.butBlocked || c.gameFinished; }, 10)) return false;
    if (c.gameFinished) break;
    const int round = c.currentLevel;
    // userResult is read again after each drag, so the loop goes by what the game has counted, not
    // by the drags sent. With operation.z at 5 and 3 already counted, it goes on until the game
    // says 5.
    while (c.userResult < c.operation.z) {
      if (!h.Drag("RadishButton", "Cloud", 0.3)) return false;
      h.RunSeconds(0.1);
    }
    if (!h.Tap("CheckButton")) return false;
    // Waits for the round to change before the loop starts over; otherwise the next pass could act
    // on the sum just checked.
    if (!h.RunUntil([&c, round] { return c.gameFinished || c.currentLevel > round; }, 10)) return false;
  }
  return true;
}

// One row for each game played from start to finish. The scene name serves several ends: it is the
// hub's button, the scene to wait for, the stem of the instruction's name and the entry expected
// in the profile. The locale is what the device reports, and language is the narration folder that
// must follow from it.
struct Journey {
  const char* scene;
  const char* controller;  // the controller's object
  const char* locale;
  const char* language;
  // Plays from the loaded scene to gameFinished by touch, and returns false as soon as a touch or
  // a wait fails.
  std::function<bool(TestHarness&, Level&)> play;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Journey.
// It makes a failure name the scene instead of dumping the struct's bytes.
void PrintTo(const Journey& j, std::ostream* os) { *os << j.scene; }

const Journey kJourneys[] = {
    {"Counting", "Counting", "fr-FR", "fr", PlayCounting},
    {"Operations", "Operations", "de-DE", "de", PlayOperations},
    {"Tetris", "Tetris", "es-ES", "es", PlayTetris},
    {"Memory", "Memory", "ko-KR", "ko", PlayMemory},
};

// Looks for the whole asset path, such as "Narrations/fr/counting_instruction.ogg", so the same
// line in another language does not count. Empty entries and sources without a clip are passed
// over.
bool NarrationPlayed(const std::string& language, const std::string& clip) {
  const std::string asset = "Narrations/" + language + "/" + clip + ".ogg";
  return std::any_of(ManagerSound::NarrationsL().begin(), ManagerSound::NarrationsL().end(),
                     [&](const auto& s) { return s && s->clip && s->clip->assetName() == asset; });
}

// Turns "Counting" into "counting_instruction". The cast to unsigned char matters because
// std::tolower is undefined for negative char values.
std::string Instruction(const std::string& scene) {
  std::string out;
  for (char c : scene) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out + "_instruction";
}

class PuzzleJourney : public ::testing::TestWithParam<Journey> {
 protected:
  // The registry is shared by the whole test program. Clearing it here also covers a test that an
  // ASSERT ended early.
  void TearDown() override { SceneRegistry::Instance().Clear(); }
};

TEST_P(PuzzleJourney, FromTheHubToTheFinishScreenAndBackWithTheRewardKept) {
  const Journey& j = GetParam();
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  // The language is never chosen in this test; it has to come from the device's locale, "fr-FR"
  // leading to "fr".
  options.locale = j.locale;
  TestHarness h(options);
  ASSERT_TRUE(h.LoadScene("Boot"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Menu"); }, 30));
  h.RunSeconds(1.5);
  ASSERT_TRUE(h.Tap("Hollis"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Hollis&Pumble"); }, 10));
  h.RunSeconds(1.5);
  EXPECT_EQ(GameObject::Find((std::string("Buttons/") + j.scene + "/Soon").c_str()), nullptr);

  ASSERT_TRUE(h.Tap(j.scene));
  // An advert may come before the game, so either one ends this wait. Once a shown advert is
  // closed, the wait below asks for the scene and its controller in both cases.
  ASSERT_TRUE(h.RunUntil([&] { return Active(j.scene) || Shown("AdCloseButton"); }, 10));
  if (Shown("AdCloseButton")) {
    ASSERT_TRUE(h.Tap("AdCloseButton"));
  }
  ASSERT_TRUE(h.RunUntil([&] { return Active(j.scene) && Game(j.controller); }, 10));
  h.Step(2);
  EXPECT_TRUE(NarrationPlayed(j.language, Instruction(j.scene)));
  h.RunSeconds(1);

  Level* game = Game(j.controller);
  ASSERT_TRUE(j.play(h, *game));
  ASSERT_TRUE(game->gameFinished);
  ASSERT_TRUE(game->victory);

  ASSERT_TRUE(h.RunUntil([] { return Shown("RewardButton"); }, 15));
  ASSERT_TRUE(h.Tap("RewardButton"));
  ASSERT_TRUE(h.RunUntil([] { return Shown("ReturnButton"); }, 10));
  h.RunSeconds(3);  // the stars fly into the counter
  ASSERT_TRUE(h.Tap("ReturnButton"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Hollis&Pumble"); }, 10));
  h.RunSeconds(1);

  // Reads the profile back from its file, so the checks hold for what was really saved and not
  // just for what the running game remembers.
  UserFile::LoadResult saved = UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale"));
  ASSERT_EQ(saved.status, UserFile::Status::Loaded);
  EXPECT_EQ(saved.user.gamesUnlocked, std::vector<std::string>{j.scene});
  EXPECT_EQ(saved.user.gamesCompleted, std::vector<std::string>{j.scene});
  // Makes 4750: 5000 to begin with, 500 paid for the game and 250 from the reward. Paying twice
  // would leave 4250.
  EXPECT_EQ(saved.user.starsAmount, 5000 - 500 + 250);
  EXPECT_EQ(saved.user.stickersUnblocked, 1);
}

// The scene name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores. A scene such as "Tic-Tac-Toe" could not be added without changing this.
INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleJourney, ::testing::ValuesIn(kJourneys),
                         [](const auto& param) { return std::string(param.param.scene); });

// Each game in each of the ten languages starts by saying its instruction in
// the child's language.
struct Spoken {
  const char* scene;
  std::string language;
};

void PrintTo(const Spoken& s, std::ostream* os) { *os << s.scene << " in " << s.language; }

// Crosses the rows of kJourneys with Main::Languages, so a new row or a new language is covered
// without touching the test.
std::vector<Spoken> EveryGameInEveryLanguage() {
  std::vector<Spoken> all;
  for (const Journey& j : kJourneys)
    for (const std::string& language : Main::Languages) all.push_back({j.scene, language});
  return all;
}

class PuzzleInstruction : public ::testing::TestWithParam<Spoken> {
 protected:
  void TearDown() override { SceneRegistry::Instance().Clear(); }
};

TEST_P(PuzzleInstruction, IsSpokenInTheChildsLanguage) {
  const Spoken& s = GetParam();
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  // A scene with only the main object lets the test set the language without going through the
  // splash, the menu and the hub.
  SceneRegistry::Instance().Register("HubStart", [](Scene& scene) { scenes::BuildMainObject(scene); });
  HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  TestHarness h(options);
  ASSERT_TRUE(h.LoadScene("HubStart"));
  // Must come before the game's scene is loaded, because the instruction is looked for just two
  // steps after that load.
  ManagerUser::ChangeLanguage(s.language);
  ASSERT_TRUE(h.LoadScene(s.scene));
  h.Step(2);
  EXPECT_TRUE(NarrationPlayed(s.language, Instruction(s.scene)));
  auto clip = ManagerSound::FindNarration(Instruction(s.scene));
  ASSERT_NE(clip, nullptr);
  // The right path alone would also be met by an almost empty recording, so the clip must last
  // over half a second too.
  EXPECT_GT(clip->length(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleInstruction, ::testing::ValuesIn(EveryGameInEveryLanguage()),
                         [](const auto& param) { return std::string(param.param.scene) + "_" + param.param.language; });

}  // namespace
