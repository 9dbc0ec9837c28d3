// Every registered scene, headless, under a seeded monkey: no crash, no
// sanitizer report, no error line outside the allow-list, and no objects
// piling up across reloads. The CI runs it short; `make soak` sets
// SUNVALE_SOAK_FRAMES, SUNVALE_SOAK_RELOADS (and SUNVALE_SOAK_SEED) for a long run.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/scenes/RegisterScenes.h"
#include "tests/game/soak/AllowedErrors.h"
#include "tests/game/soak/Memory.h"
#include "tests/game/soak/Monkey.h"

namespace {

long EnvOr(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

std::vector<std::string> RegisteredScenes() {
  auto& registry = engine::SceneRegistry::Instance();
  registry.Clear();
  game::RegisterScenes();
  std::vector<std::string> names = registry.Names();
  registry.Clear();
  return names;
}

std::string TestName(const std::string& scene) {
  std::string out;
  for (char c : scene) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

constexpr double kSettleSeconds = 1.5;

class MonkeySoak : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { engine::SceneRegistry::Instance().Clear(); }
};

TEST_P(MonkeySoak, PlaysWithoutFaultsOrGrowth) {
  const std::string scene = GetParam();
  const long frames = EnvOr("SUNVALE_SOAK_FRAMES", 150);
  const long reloads = std::max(EnvOr("SUNVALE_SOAK_RELOADS", 3), 2L);
  const auto seed = static_cast<std::uint64_t>(EnvOr("SUNVALE_SOAK_SEED", 7));
  const std::string where = "scene '" + scene + "', seed " + std::to_string(seed);

  engine::SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  engine::HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  options.seed = seed;
  engine::TestHarness h(options);
  soak::Monkey monkey(h);

  // Objects alive just after each load; the first load may also make what
  // lives for the whole run, so growth is measured from the second.
  std::vector<std::int64_t> objects;
  std::vector<double> residentMb;
  const std::int64_t firstFrame = engine::Time::frameCount;
  for (long r = 0; r <= reloads; ++r) {
    ASSERT_TRUE(h.LoadScene(scene)) << where << ": load " << r << " failed: " << h.lastError();
    h.Step();
    objects.push_back(engine::Object::LiveCount());
    residentMb.push_back(soak::ResidentMb());
    if (r < reloads) {
      monkey.Play(frames);
      // A scene change the monkey's last taps began (a hero opening a hub
      // through the transition) finishes before the next load, so what it
      // holds for a second is not counted as growth.
      h.RunSeconds(kSettleSeconds);
    }
  }

  EXPECT_GE(engine::Time::frameCount - firstFrame, frames * reloads) << where << ": the monkey did not play";
  std::string errors;
  for (const std::string& line : h.log())
    if (line.rfind("[error] ", 0) == 0 && !soak::IsAllowed(line)) errors += "\n  " + line;
  EXPECT_TRUE(errors.empty()) << where << " logged errors:" << errors;
  EXPECT_LE(objects.back(), objects[1]) << where << ": live objects grew across " << reloads << " reloads";
  RecordProperty("resident_mb_growth", std::to_string(residentMb.back() - residentMb[1]));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeySoak, ::testing::ValuesIn(RegisteredScenes()),
                         [](const auto& param) { return TestName(param.param); });

}  // namespace
