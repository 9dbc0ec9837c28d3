/*
 * Plays Tic-Tac-Toe as a child would, from the start-up scene through the menu and the hub to a
 * won game, the reward and back. The moves are made by taps; the controller is only read, to learn
 * when a move is due and what lies on the board. Board turns its cells into text, ChildMove picks
 * a cell from that text, and the tap goes to the object with that cell's number. At the end the
 * saved profile and the analytics file are read back from the data folder, so the trip back to the
 * hub has to come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/games/puzzle/TicTacToe/Controller.h"
#include "game/progress/UserFile.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;
using TicTacToe::Controller;

namespace {

bool Active(const std::string& scene) { return SceneManager::GetActiveScene().name() == scene; }

bool Shown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// Null until the scene's object and its controller exist, so it doubles as the condition of the
// wait for the game.
Controller* Game() {
  GameObject* root = GameObject::Find("TicTacToe");
  return root ? root->GetComponent<Controller>() : nullptr;
}

// One character for each cell, in the order of the cells, so an index into the text is also the
// number in "Cell4". Cells 0, 1 and any other value read "XO.".
std::string Board(const Controller& c) {
  std::string s;
  for (int v : c.cells) s += v == 0 ? 'X' : v == 1 ? 'O' : '.';
  return s;
}

// What a sensible child plays: finish a line, else stop the computer's,
// else the centre, then corners, then edges.
int ChildMove(const std::string& b) {
  // X, the child's side, is tried first over all the lines, so winning goes before blocking: on
  // "XX.OO...." the answer is 2, which wins, not 5, which only blocks.
  for (char who : {'X', 'O'})
    for (const auto& line : Controller::kLines) {
      int mine = 0, gap = -1;
      for (int i : line) {
        if (b[static_cast<size_t>(i)] == who) ++mine;
        if (b[static_cast<size_t>(i)] == '.') gap = i;
      }
      // Two marks leave one cell in the line. It is either empty, and then gap is that cell, or
      // held by the other side, and then gap is still -1 and the line is passed over.
      if (mine == 2 && gap >= 0) return gap;
    }
  for (int i : {4, 0, 2, 6, 8, 1, 3, 5, 7})
    if (b[static_cast<size_t>(i)] == '.') return i;
  // Reached only on a full board. The caller checks IsBoardFull first, so no tap is made on
  // "Cell-1".
  return -1;
}

TEST(JourneyTest, StartUpToMenuToHubToTicTacToeToTheFinishScreenAndBack) {
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  options.settingsFile = std::string(SUNVALE_SOURCE_DIR) + "/tests/scripts/games/Tic-Tac-Toe/settings.json";
  TestHarness h(options);
  ASSERT_TRUE(h.LoadScene("Boot"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Menu"); }, 30));
  h.RunSeconds(1.5);

  ASSERT_TRUE(h.Tap("Hollis"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Hollis&Pumble"); }, 10));
  h.RunSeconds(1.5);

  // A locked game: the tap pays for it and opens it, after an advert when one is due.
  ASSERT_TRUE(h.Tap("Tic-Tac-Toe"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Tic-Tac-Toe") || Shown("AdCloseButton"); }, 10));
  if (Shown("AdCloseButton")) {
    ASSERT_TRUE(h.Tap("AdCloseButton"));
  }
  ASSERT_TRUE(h.RunUntil([] { return Active("Tic-Tac-Toe") && Game(); }, 10));
  h.RunSeconds(1.5);

  // Play by taps until the game is over.
  Controller* game = Game();
  // The limit of 7200 steps turns a game that gets stuck into a failed assert below instead of an
  // endless test.
  for (int frame = 0; frame < 60 * 120 && !game->gameFinished; ++frame) {
    // Needs all three: play is open, it is not the computer's turn and a cell is free. They are
    // read afresh before every step, since a tap or the computer's move can change them.
    if (game->canPlay && !game->enemyTurn && !game->IsBoardFull()) {
      int cell = ChildMove(Board(*game));
      ASSERT_TRUE(h.Tap("Cell" + std::to_string(cell)));
    }
    h.Step();
  }
  ASSERT_TRUE(game->gameFinished);
  ASSERT_TRUE(game->victory);

  // The finish screen: take the plain reward, then go back to the hub.
  ASSERT_TRUE(h.RunUntil([] { return Shown("RewardButton"); }, 15));
  ASSERT_TRUE(h.Tap("RewardButton"));
  ASSERT_TRUE(h.RunUntil([] { return Shown("ReturnButton"); }, 10));
  h.RunSeconds(3);  // the stars fly into the counter
  ASSERT_TRUE(h.Tap("ReturnButton"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Hollis&Pumble"); }, 10));
  h.RunSeconds(1);

  UserFile::LoadResult saved = UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale"));
  ASSERT_EQ(saved.status, UserFile::Status::Loaded);
  EXPECT_EQ(saved.user.gamesUnlocked, std::vector<std::string>{"Tic-Tac-Toe"});
  EXPECT_EQ(saved.user.gamesCompleted, std::vector<std::string>{"Tic-Tac-Toe"});
  EXPECT_EQ(saved.user.starsAmount, 5000 - 500 + 250);
  EXPECT_EQ(saved.user.stickersUnblocked, 1);

  // The events are searched as one text, so this asks only that each piece was logged, not in
  // which order or on which line.
  std::ifstream analytics(std::filesystem::path(Device::dataFolder()) / "analytics.jsonl");
  std::stringstream lines;
  lines << analytics.rdbuf();
  const std::string events = lines.str();
  EXPECT_NE(events.find("\"game_start\""), std::string::npos) << events;
  EXPECT_NE(events.find("\"game_completed\""), std::string::npos) << events;
  EXPECT_NE(events.find("\"game_id\":\"Tic-Tac-Toe\""), std::string::npos) << events;
  SceneRegistry::Instance().Clear();
}

}  // namespace
