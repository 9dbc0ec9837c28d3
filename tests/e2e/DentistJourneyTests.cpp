// A child opens the dentist from Lila's hub, plays the whole visit by touch
// and reaches the finish screen with its sticker, in a language; the lines
// the visit speaks are that language's. The CI plays two languages (a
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
#include "game/games/care/Dentist/Controller.h"
#include "game/progress/Main.h"
#include "game/progress/UserFile.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/e2e/LilaHubJourney.h"
#include "tests/game/games/DentistChild.h"

using namespace engine;
using lilajourney::Active;
using lilajourney::Long;
using lilajourney::Shown;

namespace {

class DentistJourney : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override {
    SceneRegistry::Instance().Clear();
    std::filesystem::remove(settings_);
  }
  std::filesystem::path settings_;
};

TEST_P(DentistJourney, FromLilasHubThroughTheVisitToTheFinishScreenWithItsSticker) {
  const std::string language = GetParam();
  if (!Long() && language != "en" && language != "fa") GTEST_SKIP() << "played by make soak";
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  // The shipped visit with shorter waits between the phases and quicker work.
  settings_ = std::filesystem::path(::testing::TempDir()) / ("dentist-journey-" + language + ".json");
  std::ofstream(settings_) << R"({"dentist": {"openingTime": 1, "chairTime": 1, "cleanTime": 0.4,
    "secondPhaseTime": 0.4, "scannerTime": 1,
    "tempNarrations": [0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3]}})";
  std::unique_ptr<TestHarness> harness;
  ASSERT_NO_FATAL_FAILURE(lilajourney::OpenLilasHub(language, settings_.string(), harness));
  TestHarness& h = *harness;
  EXPECT_FALSE(Shown("Buttons/Dentist/Soon"));

  // Locked: the tap pays for it and opens it.
  ASSERT_TRUE(h.Tap("Dentist"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Dentist") && dentisttest::DentistChild::Game(); }, 15));
  Dentist::Controller& game = *dentisttest::DentistChild::Game();
  for (const auto& line : game.narrations) {
    auto spoken = ManagerSound::FindNarration(line);
    ASSERT_TRUE(spoken) << line->name();
    EXPECT_EQ(spoken->assetName().rfind("Narrations/" + language + "/", 0), 0u) << spoken->assetName();
  }

  dentisttest::DentistChild child(h);
  ASSERT_TRUE(child.PlayUntil([&] { return game.gameFinished; }, 240));
  ASSERT_TRUE(game.victory);

  ASSERT_NO_FATAL_FAILURE(lilajourney::BackToTheHub(h, true));

  UserFile::LoadResult saved = UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale"));
  ASSERT_EQ(saved.status, UserFile::Status::Loaded);
  EXPECT_EQ(saved.user.gamesUnlocked, std::vector<std::string>{"Dentist"});
  EXPECT_EQ(saved.user.gamesCompleted, std::vector<std::string>{"Dentist"});
  EXPECT_EQ(saved.user.stickersUnblocked, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, DentistJourney, ::testing::ValuesIn(Main::Languages),
                         [](const auto& param) { return param.param; });

}  // namespace
