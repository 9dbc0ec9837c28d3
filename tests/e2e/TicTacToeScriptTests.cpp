/*
 * Loads the game's scene directly, without the splash, menu or hub, and lets a text script play
 * it. The script's own success and the controller's final state are checked separately.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/games/puzzle/TicTacToe/Controller.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The player script of docs/automation.md wins against the random computer.
TEST(TicTacToeScript, ThePlayerScriptWinsAgainstTheRandomComputer) {
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  const std::string scripts = std::string(SUNVALE_SOURCE_DIR) + "/tests/scripts/";
  HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  // A fixed seed keeps the random choices the same from run to run.
  options.seed = 1;
  options.settingsFile = scripts + "tic-tac-toe-random-computer.json";
  TestHarness h(options);
  ASSERT_TRUE(h.LoadScene("Tic-Tac-Toe"));
  auto* game = GameObject::Find("TicTacToe")->GetComponent<TicTacToe::Controller>();
  // The win is expected of a computer at this setting, so it is checked before the script plays.
  EXPECT_EQ(game->probability, 0);
  ASSERT_TRUE(h.RunScript(Read(scripts + "tic-tac-toe-win.txt"))) << h.lastError();
  EXPECT_TRUE(game->gameFinished);
  EXPECT_TRUE(game->victory);
  SceneRegistry::Instance().Clear();
}

}  // namespace
