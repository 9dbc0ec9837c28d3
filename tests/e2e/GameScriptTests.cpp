/*
 * Walks the script folders and plays each win or lose script in a newly built harness, on the
 * scene named like its folder. A scene that fails to load ends the test at once, while a failing
 * script is recorded and the remaining ones still run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every game's player scripts, tests/scripts/games/<Scene>/win.txt (and
// lose.txt), run as `sunvale --seed 1 --scene <Scene> [--settings
// settings.json] --script <file>` would; each ends with its expect-log.
TEST(GameScripts, EveryPlayerScriptPlaysItsGameToTheEnd) {
  const fs::path games = fs::path(SUNVALE_SOURCE_DIR) / "tests" / "scripts" / "games";
  int scripts = 0;
  for (const auto& dir : fs::directory_iterator(games)) {
    if (!dir.is_directory()) continue;
    const std::string scene = dir.path().filename().string();
    for (const char* name : {"win.txt", "lose.txt"}) {
      const fs::path script = dir.path() / name;
      if (!fs::exists(script)) continue;
      // Names the script in failure messages, since all of them share one test.
      SCOPED_TRACE(scene + "/" + name);
      // Each script starts from a registry refilled with the game's scenes.
      SceneRegistry::Instance().Clear();
      game::RegisterScenes();
      HarnessOptions options;
      options.assetRoot = SUNVALE_TEST_ASSETS;
      options.seed = 1;
      if (fs::exists(dir.path() / "settings.json")) options.settingsFile = (dir.path() / "settings.json").string();
      TestHarness h(options);
      ASSERT_TRUE(h.LoadScene(scene)) << h.lastError();
      EXPECT_TRUE(h.RunScript(Read(script))) << h.lastError();
      ++scripts;
    }
  }
  SceneRegistry::Instance().Clear();
  // Without this, a folder holding no scripts would pass having played nothing.
  EXPECT_GT(scripts, 0);
}

}  // namespace
