// A child opens tooth brushing from Lila's hub, pays for it, brushes Nutmeg's
// teeth by touch (the game's player script) and reaches the finish screen with
// its sticker, in a language; every line the game speaks is that language's.
// The CI plays two languages (a left-to-right and the right-to-left one);
// `make soak` plays all ten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/games/care/Teeth/Controller.h"
#include "game/progress/Main.h"
#include "game/progress/UserFile.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/e2e/LilaHubJourney.h"

using namespace engine;
using lilajourney::Active;
using lilajourney::Long;
using lilajourney::Shown;

namespace {

std::string WinScript() {
  std::ifstream in(std::string(SUNVALE_SOURCE_DIR) + "/tests/scripts/games/Teeth/win.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TeethJourney : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { SceneRegistry::Instance().Clear(); }
};

TEST_P(TeethJourney, FromLilasHubThroughTheBrushingToTheFinishScreenWithItsSticker) {
  const std::string language = GetParam();
  if (!Long() && language != "en" && language != "fa") GTEST_SKIP() << "played by make soak";
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  std::unique_ptr<TestHarness> harness;
  ASSERT_NO_FATAL_FAILURE(lilajourney::OpenLilasHub(language, "", harness));
  TestHarness& h = *harness;
  EXPECT_FALSE(Shown("Buttons/Teeth/Soon"));

  // Locked: the tap pays for it and opens it; the script waits for the game and plays it.
  ASSERT_TRUE(h.Tap("Teeth"));
  ASSERT_TRUE(h.RunScript(WinScript())) << h.lastError();
  ASSERT_TRUE(Teeth::Controller::GetController());
  Teeth::Controller& game = *Teeth::Controller::GetController();
  ASSERT_TRUE(game.victory);
  std::vector<Level::Clip> lines = game.introductions;
  lines.push_back(game.endNarration);
  lines.push_back(game.instructionSound);
  for (const auto& line : lines) {
    ASSERT_TRUE(line);
    auto spoken = ManagerSound::FindNarration(line);
    ASSERT_TRUE(spoken) << line->name();
    EXPECT_EQ(spoken->assetName().rfind("Narrations/" + language + "/", 0), 0u) << spoken->assetName();
    EXPECT_GT(spoken->length(), 0.5) << line->name();  // spoken, not a silent clip
  }

  ASSERT_NO_FATAL_FAILURE(lilajourney::BackToTheHub(h, true));

  UserFile::LoadResult saved = UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale"));
  ASSERT_EQ(saved.status, UserFile::Status::Loaded);
  EXPECT_EQ(saved.user.gamesUnlocked, std::vector<std::string>{"Teeth"});
  EXPECT_EQ(saved.user.gamesCompleted, std::vector<std::string>{"Teeth"});
  EXPECT_EQ(saved.user.stickersUnblocked, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TeethJourney, ::testing::ValuesIn(Main::Languages),
                         [](const auto& param) { return param.param; });

}  // namespace
