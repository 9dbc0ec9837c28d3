// The README tells a player which games they find: exactly the games this
// build has, and its set-up commands as they are.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/SceneManager.h"
#include "game/scenes/RegisterScenes.h"

namespace {

// The order matters: the names found in the registry are joined in this order and compared as one
// string with the README's line. Names the build does not register are skipped, so they may stand
// here early, but a new game has to be added here to be looked for.
const char* const kGames[] = {
    "DinoRace",     "EatRaddish", "Jumping",     "MazeCatch", "Platform",     "RopeThrowing", "RushHour",
    "SubwaySurfer", "Build",      "Counting",    "Memory",    "Operations",   "Puzzle",       "Rotation",
    "Tetris",       "Safari",     "Tic-Tac-Toe", "Dentist",   "SaveEggs",     "Tamagochi",    "PumbleHealing",
    "Teeth",        "Medical",    "Areas",       "Pizza",     "TidyUp&Clean",
};

TEST(ReadmeTest, NamesTheGamesThisBuildHasAndKeepsTheSetUpCommands) {
  // If the file cannot be opened, the text stays empty and the searches below fail.
  std::ifstream in(std::string(SUNVALE_SOURCE_DIR) + "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  // The line breaks on both sides demand a whole line with exactly four spaces of indent.
  EXPECT_NE(readme.find("\n    make run\n"), std::string::npos);
  EXPECT_NE(readme.find("\n    make test\n"), std::string::npos);

  const std::string label = "Playable today: ";
  const size_t at = readme.find("\n" + label);
  ASSERT_NE(at, std::string::npos) << "no line starting '" << label << "'";
  // The match begins at the line break before the label, hence the extra 1: found at 100, the
  // 16-character label puts the list at 117.
  const size_t start = at + 1 + label.size();
  // On a last line without a line break the count becomes huge, and substr stops at the end of the
  // text.
  std::string listed = readme.substr(start, readme.find('\n', start) - start);
  ASSERT_FALSE(listed.empty());
  if (listed.back() == '.') listed.pop_back();

  engine::SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  std::string playable;
  for (const char* game : kGames)
    if (engine::SceneRegistry::Instance().Contains(game))
      playable += (playable.empty() ? "" : ", ") + std::string(game);
  engine::SceneRegistry::Instance().Clear();
  EXPECT_EQ(listed, playable);
}

}  // namespace
