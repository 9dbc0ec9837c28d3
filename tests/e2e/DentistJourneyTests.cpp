// A child opens the dentist from Lila's hub, plays the whole visit by touch
// and reaches the finish screen with its sticker, in a language; the lines
// the visit speaks are that language's. The CI plays two languages (a
// left-to-right and the right-to-left one); `make soak` plays all ten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/progress/Main.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/progress/UserFile.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/game/games/DentistChild.h"

using namespace engine;

namespace {

bool Active(const std::string& scene) { return SceneManager::GetActiveScene().name() == scene; }

bool Shown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// `make soak` sets this; the CI plays English and Persian only.
bool Long() {
  const char* soak = std::getenv("SUNVALE_SOAK_FRAMES");
  return soak && *soak;
}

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
  HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  // A device in Latin-American Spanish is a Spanish one of the Americas; an Italian device starts in
  // English, so the language screen chooses Italian.
  options.locale = language == "la" ? "es-MX" : language == "it" ? "it-IT" : language;
  options.settingsFile = settings_.string();
  TestHarness h(options);
  ASSERT_TRUE(h.LoadScene("Boot"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Menu"); }, 30));
  h.RunSeconds(1.5);
  if (language == "it") {
    ASSERT_TRUE(h.Tap("LanguageButton"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("it"); }, 5));
    h.RunSeconds(1);
    ASSERT_TRUE(h.Tap("it"));
    ASSERT_TRUE(h.RunUntil([&] { return h.HasLog("Language changed to: it"); }, 5));
    h.RunSeconds(1);
    ASSERT_TRUE(h.RunUntil([] { return Active("Menu") && Shown("Lila"); }, 10));
    h.RunSeconds(1.5);
  }
  ASSERT_TRUE(h.Tap("Lila"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Lila&Nutmeg"); }, 10));
  h.RunSeconds(1.5);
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

  ASSERT_TRUE(h.RunUntil([] { return Shown("StickerPanel"); }, 15));
  ASSERT_TRUE(h.RunUntil([] { return Shown("RewardButton"); }, 15));
  ASSERT_TRUE(h.Tap("RewardButton"));
  ASSERT_TRUE(h.RunUntil([] { return Shown("ReturnButton"); }, 10));
  h.RunSeconds(3);
  ASSERT_TRUE(h.Tap("ReturnButton"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Lila&Nutmeg"); }, 10));
  h.RunSeconds(1);

  UserFile::LoadResult saved = UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale"));
  ASSERT_EQ(saved.status, UserFile::Status::Loaded);
  EXPECT_EQ(saved.user.gamesUnlocked, std::vector<std::string>{"Dentist"});
  EXPECT_EQ(saved.user.gamesCompleted, std::vector<std::string>{"Dentist"});
  EXPECT_EQ(saved.user.stickersUnblocked, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, DentistJourney, ::testing::ValuesIn(Main::Languages),
                         [](const auto& param) { return param.param; });

}  // namespace
