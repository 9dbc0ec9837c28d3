// What every game of the hub "Orrin&Sprocket" shares with the others: it
// speaks its instruction in the player's language, and the device back key
// leads back to the hub.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Key.h"
#include "game/frame/ManagerScenes.h"
#include "game/frame/Transition.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace {

// The scene field is what LoadScene gets and also the test's name suffix, so it must be unique and
// made of letters, digits or underscores, as gtest demands.
struct Game {
  const char* scene;
  const char* instruction;
};

class OrrinGamesTest : public ::testing::TestWithParam<Game> {
 protected:
  void SetUp() override {
    // The registry is shared by the whole process, so it is emptied before the scenes are
    // registered and again in TearDown.
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    SceneRegistry::Instance().Register("HubStart", [](Scene& s) { scenes::BuildMainObject(s); });
    SceneRegistry::Instance().Register("Blank", [](Scene&) {});
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(options);
    // A failed assert returns from SetUp here, so Initialize is not reached, and gtest then skips
    // the test body.
    ASSERT_TRUE(h->LoadScene("HubStart"));
    ManagerScenes::Initialize();
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }
  std::unique_ptr<TestHarness> h;
};

TEST_P(OrrinGamesTest, SpeaksItsInstructionInEveryLanguage) {
  for (const std::string& code : Main::Languages) {
    SCOPED_TRACE(code);
    // The language is set before the scene loads, because the narration is expected after a single
    // step.
    ManagerUser::ChangeLanguage(code);
    ASSERT_TRUE(h->LoadScene("Blank"));  // so the game's scene loads anew
    ASSERT_TRUE(h->LoadScene(GetParam().scene)) << h->lastError();
    h->Step();
    // back() on an empty list is undefined, so an empty one must end the test here.
    ASSERT_FALSE(ManagerSound::NarrationsL().empty());
    const ManagerSound::Sound& said = ManagerSound::NarrationsL().back();  // the one just started
    ASSERT_TRUE(said && said->clip);
    EXPECT_EQ(said->clip->name(), GetParam().instruction);
    // rfind from position 0 can match only at the very start, so 0 means the asset lies in this
    // language's folder; the closing slash keeps a code from matching a longer one.
    EXPECT_EQ(said->clip->assetName().rfind("Narrations/" + code + "/", 0), 0u) << said->clip->assetName();
    EXPECT_GT(said->clip->length(), 0.5);  // spoken, not a silent clip
  }
}

TEST_P(OrrinGamesTest, TheBackKeyLeadsToTheHub) {
  ASSERT_TRUE(h->LoadScene(GetParam().scene)) << h->lastError();
  h->Step();
  // Emptied first, so that the hub's name found below was set after this point.
  Transition::sceneToLoad() = "";
  ASSERT_TRUE(h->Key(Key::Escape));
  h->Step();
  EXPECT_EQ(Transition::sceneToLoad(), "Orrin&Sprocket");
  EXPECT_TRUE(ManagerSound::NarrationsL().empty());  // the game fell silent first
}

INSTANTIATE_TEST_SUITE_P(Games, OrrinGamesTest,
                         ::testing::Values(Game{"MazeCatch", "maze_catch_instruction"},
                                           Game{"DinoRace", "dino_race_instruction"}),
                         [](const auto& game) { return std::string(game.param.scene); });

}  // namespace
