// A child opens the check-up from Lila's hub, plays it whole by touch
// and reaches the finish screen with its sticker, in a language; the lines
// the check-up speaks are that language's. The CI plays two languages (a
// left-to-right and the right-to-left one); `make soak` plays all ten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/games/care/Medical/Controller.h"
#include "game/progress/Main.h"
#include "game/progress/UserFile.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/e2e/LilaHubJourney.h"
#include "tests/game/games/MedicalChild.h"

using namespace engine;
using lilajourney::Active;
using lilajourney::Long;
using lilajourney::Shown;

namespace {

class MedicalJourney : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override {
    SceneRegistry::Instance().Clear();
    std::filesystem::remove(settings_);
  }
  std::filesystem::path settings_;
};

TEST_P(MedicalJourney, FromLilasHubThroughTheCheckUpToTheFinishScreenWithItsSticker) {
  const std::string language = GetParam();
  if (!Long() && language != "en" && language != "fa") GTEST_SKIP() << "played by make soak";
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  // The shipped check-up, with short waits before the lines.
  settings_ = std::filesystem::path(::testing::TempDir()) / ("medical-journey-" + language + ".json");
  std::ofstream(settings_) << R"({"medical": {"timeNarrations": [1, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3]}})";
  std::unique_ptr<TestHarness> harness;
  ASSERT_NO_FATAL_FAILURE(lilajourney::OpenLilasHub(language, settings_.string(), harness));
  TestHarness& h = *harness;
  EXPECT_FALSE(Shown("Buttons/Medical/Soon"));

  // Locked: the tap pays for it and opens it.
  ASSERT_TRUE(h.Tap("Medical"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Medical") && medicaltest::MedicalChild::Game(); }, 15));
  Medical::Controller& game = *medicaltest::MedicalChild::Game();
  for (const auto& line : game.narrations) {
    auto spoken = ManagerSound::FindNarration(line);
    ASSERT_TRUE(spoken) << line->name();
    EXPECT_EQ(spoken->assetName().rfind("Narrations/" + language + "/", 0), 0u) << spoken->assetName();
  }

  medicaltest::MedicalChild child(h);
  ASSERT_TRUE(child.PlayUntil([&] { return game.gameFinished; }, 240)) << [&] {
    std::string said = "stuck in phase " + std::to_string(game.currPhase) + ":";
    for (const std::string& line : h.log())
      if (line.find("Medical:") != std::string::npos) said += "\n" + line;
    return said;
  }();
  ASSERT_TRUE(game.victory);

  ASSERT_NO_FATAL_FAILURE(lilajourney::BackToTheHub(h, true));

  UserFile::LoadResult saved = UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale"));
  ASSERT_EQ(saved.status, UserFile::Status::Loaded);
  EXPECT_EQ(saved.user.gamesUnlocked, std::vector<std::string>{"Medical"});
  EXPECT_EQ(saved.user.gamesCompleted, std::vector<std::string>{"Medical"});
  EXPECT_EQ(saved.user.stickersUnblocked, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, MedicalJourney, ::testing::ValuesIn(Main::Languages),
                         [](const auto& param) { return param.param; });

}  // namespace
