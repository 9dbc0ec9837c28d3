// A child opens the pizza kitchen from Lila's hub, makes a pizza by touch and
// serves it: as wished, it is eaten and the finish screen gives its sticker;
// far from the wish, it is refused and the play is lost. The lines the kitchen
// speaks are the language's. The CI plays a win in English and a loss in
// Persian; `make soak` plays both in all ten languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/games/care/Pizza/Controller.h"
#include "game/progress/Main.h"
#include "game/progress/UserFile.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/e2e/LilaHubJourney.h"
#include "tests/game/games/PizzaCook.h"

using namespace engine;
using lilajourney::Active;
using lilajourney::Long;
using lilajourney::Shown;

namespace {

using Journey = std::tuple<std::string, bool>;  // the language, and whether the pizza is as wished

class PizzaJourney : public ::testing::TestWithParam<Journey> {
 protected:
  void TearDown() override {
    SceneRegistry::Instance().Clear();
    std::filesystem::remove(settings_);
  }
  std::filesystem::path settings_;
};

TEST_P(PizzaJourney, FromLilasHubAPizzaIsServedAndEatenOrRefused) {
  const auto& [language, asWished] = GetParam();
  if (!Long() && !(language == "en" && asWished) && !(language == "fa" && !asWished))
    GTEST_SKIP() << "played by make soak";
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  settings_ = std::filesystem::path(::testing::TempDir()) / ("pizza-journey-" + language + ".json");
  std::ofstream(settings_) << R"({"pizza": {"waitTimeKitchen": 1}})";
  std::unique_ptr<TestHarness> harness;
  ASSERT_NO_FATAL_FAILURE(lilajourney::OpenLilasHub(language, settings_.string(), harness));
  TestHarness& h = *harness;
  EXPECT_FALSE(Shown("Buttons/Pizza/Soon"));

  // Locked: the tap pays for it and opens it.
  ASSERT_TRUE(h.Tap("Pizza"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Pizza") && pizzatest::PizzaCook::Game(); }, 15));
  Pizza::Controller& game = *pizzatest::PizzaCook::Game();
  std::vector<Level::Clip> lines = game.narrations;
  lines.push_back(game.instructionSound);
  for (const auto& line : lines) {
    auto spoken = ManagerSound::FindNarration(line);
    ASSERT_TRUE(spoken) << line->name();
    EXPECT_EQ(spoken->assetName().rfind("Narrations/" + language + "/", 0), 0u) << spoken->assetName();
  }

  pizzatest::PizzaCook cook(h);
  pizzatest::Order order;
  if (!asWished) order = {false, false, {0, 0, 0, 2, 1, 0}};
  ASSERT_TRUE(cook.Cook(order)) << cook.error();
  ASSERT_TRUE(h.RunUntil([&] { return game.gameFinished; }, 15));
  ASSERT_EQ(game.victory, asWished);

  ASSERT_NO_FATAL_FAILURE(lilajourney::BackToTheHub(h, asWished));
  UserFile::LoadResult saved = UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale"));
  ASSERT_EQ(saved.status, UserFile::Status::Loaded);
  EXPECT_EQ(saved.user.gamesUnlocked, std::vector<std::string>{"Pizza"});
  EXPECT_EQ(saved.user.gamesCompleted, asWished ? std::vector<std::string>{"Pizza"} : std::vector<std::string>{});
  EXPECT_EQ(saved.user.stickersUnblocked, asWished ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, PizzaJourney,
                         ::testing::Combine(::testing::ValuesIn(Main::Languages), ::testing::Bool()),
                         [](const auto& param) {
                           return std::get<0>(param.param) + (std::get<1>(param.param) ? "_eaten" : "_refused");
                         });

}  // namespace
