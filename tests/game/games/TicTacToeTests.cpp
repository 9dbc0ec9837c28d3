/*
 * Checks the rules of the tic-tac-toe game by opening its scene for each test and reading the
 * controller's fields. Boards travel as nine-character strings: one helper writes them into the
 * cells and another reads them back, so a test can jump to a late position, make one move and let
 * time run. Some moves go through harness taps, others call the controller directly. A small
 * drawing strategy plays whole boards against the computer to reach the run of draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Hand.h"
#include "game/games/puzzle/TicTacToe/Controller.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using TicTacToe::Controller;

namespace {

constexpr int E = Controller::kEmpty;
// About 1.73, so the outer centres of a three lie about 3.47 apart; a win line has to be longer
// than that.
constexpr float kPitch = 5.2f / 3;  // world units between cell centres

class TicTacToeTest : public GameSceneTest {
 protected:
  void SetUp() override {
    OpenGame("Tic-Tac-Toe");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use game()
    // without a null check.
    ASSERT_NE(game(), nullptr);
  }

  // Looks the controller up on each call instead of keeping a pointer, because a restart replaces
  // the object.
  static Controller* game() { return Find<Controller>("TicTacToe"); }
  // Lays out a board directly: X the child's, O the computer's, . empty.
  static void SetBoard(const std::string& board) {
    // Writes each cell's value and picture together so that they agree. It leaves enemyTurn,
    // currMove and the line sums alone, so a test that depends on them sets them or calls
    // CheckWinner afterwards. The string needs at least nine characters.
    Controller& c = *game();
    for (size_t i = 0; i < 9; ++i) {
      int v = board[i] == 'X' ? 0 : board[i] == 'O' ? 1 : E;
      c.cells[i] = v;
      c.spriteCells[i]->sprite = v == E ? Sprite{} : v == 0 ? c.player : c.enemy;
    }
  }
  static int Count(const std::string& board, char mark) {
    return static_cast<int>(std::count(board.begin(), board.end(), mark));
  }
  static std::string Board() {
    std::string s;
    // The reverse of SetBoard: a value other than 0 or 1 reads as empty.
    for (int v : game()->cells) s += v == 0 ? 'X' : v == 1 ? 'O' : '.';
    return s;
  }
  int OwnClicks() const {
    Controller* c = game();
    // An entry in the list may be null, so it is tested before its clip is compared.
    return static_cast<int>(std::count_if(ManagerSound::EffectsL().begin(), ManagerSound::EffectsL().end(),
                                          [c](auto& s) { return s && s->clip == c->ownClick; }));
  }
  int Lines(const std::string& text) const {
    return static_cast<int>(std::count_if(h->log().begin(), h->log().end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

TEST_F(TicTacToeTest, RefusedTapsChangeNothingButStillClick) {
  ASSERT_TRUE(h->Tap("Cell4"));
  EXPECT_EQ(Board(), "....X....");
  EXPECT_TRUE(game()->enemyTurn);
  ASSERT_TRUE(h->Tap("Cell4"));  // taken
  ASSERT_TRUE(h->Tap("Cell0"));  // the computer is about to play
  EXPECT_EQ(Board(), "....X....");
  // One click for the accepted tap and one for each of the two refused taps.
  EXPECT_EQ(OwnClicks(), 3);
  // The tutorial hand went away with the first mark.
  EXPECT_EQ(GameObject::Find("Hand"), nullptr);
  h->RunSeconds(0.6);
  EXPECT_EQ(Count(Board(), 'O'), 1);
  EXPECT_FALSE(game()->enemyTurn);
}

TEST_F(TicTacToeTest, TheTutorialHandTapsTheCentreSquareEveryTwoSeconds) {
  Hand* hand = GameObject::Find("Hand")->GetComponent<Hand>();
  int taps = 0;
  // The callback writes to a local variable, so it is removed by its id before taps goes out of
  // scope.
  const int id = hand->played.Add([&taps](const std::string& state) { taps += state == "Click"; });
  h->RunSeconds(6);
  hand->played.Remove(id);
  EXPECT_EQ(taps, 3);  // 1, 3 and 5 s into the play
  // The hand's position is in design points, so the cell's world position is converted before the
  // two are compared.
  const Vector2 centre = Camera::main()->WorldToDesignPoint(GameObject::Find("Cell4")->transform().position());
  EXPECT_NEAR(hand->position().x, centre.x, 0.5f);
  EXPECT_NEAR(hand->position().y, centre.y, 0.5f);
}

// One board, the probability to set on the controller and the cell the computer should then pick;
// why is printed when the check fails.
struct ChoiceCase {
  const char* board;
  int probability;
  int expected;  // -1: any empty cell
  const char* why;
};

TEST_F(TicTacToeTest, TheComputerCompletesThenBlocksThenPlaysAtRandom) {
  const ChoiceCase cases[] = {
      {"OO.X.XOO.", 100, 2, "two own lines open: the lower line (row 0) is completed"},
      {"O.OXX....", 100, 1, "inside the line, the first empty cell of its order"},
      {"XX.O.....", 100, 2, "no own line: block the child's first open line"},
      {"X...O...X", 100, -1, "nothing to complete or block: random"},
  };
  Controller& c = *game();
  // In O.OXX.... the computer could finish row 0 at cell 1 or block row 1 at cell 5; expecting 1
  // shows that completing comes before blocking.
  for (const ChoiceCase& k : cases) {
    SetBoard(k.board);
    c.probability = k.probability;
    c.CheckWinner(0);  // the sums the computer reads are the last check's
    int pick = c.ChooseEnemyCell();
    if (k.expected >= 0)
      EXPECT_EQ(pick, k.expected) << k.why;
    else
      EXPECT_EQ(k.board[static_cast<size_t>(pick)], '.') << k.why;
  }
  // With probability 0 the moves are random empty cells, so a block is missed.
  SetBoard("XX.O.....");
  c.probability = 0;
  c.CheckWinner(0);
  bool missedTheBlock = false;
  // Six cells are empty: 2 and 4 to 8. Fixed seeds make the picks repeatable, and a single pick
  // other than 2 is enough to show that the block is not forced.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    Random::InitState(seed);
    int pick = c.ChooseEnemyCell();
    EXPECT_EQ(std::string("XX.O.....")[static_cast<size_t>(pick)], '.');
    missedTheBlock |= pick != 2;
  }
  EXPECT_TRUE(missedTheBlock);
}

TEST_F(TicTacToeTest, AMarkCompletingTwoLinesDrawsALineThroughEachAndWins) {
  SetBoard(".XXX..XOO");
  Controller& c = *game();
  // Cell 0 belongs to the top row (0, 1, 2) and the left column (0, 3, 6), so this one mark
  // completes both.
  c.PlayerMove(0);
  EXPECT_FALSE(c.canPlay);
  // By 1.1 s the lines are drawn but the game is not yet finished; the second wait brings the
  // total to 1.6 s, so the end must fall between the two.
  h->RunSeconds(1.1);
  // The winning marks bounce in their own colours; the others rest.
  auto cell = [&](int i) -> SpriteRenderer& { return *c.spriteCells[static_cast<size_t>(i)]; };
  for (int i : {0, 1, 2, 3, 6}) {
    EXPECT_TRUE(cell(i).gameObject().GetComponent<Animator>()->IsInState("WinBucle")) << i;
    EXPECT_EQ(cell(i).color, Color::White()) << i;
  }
  for (int i : {4, 7}) EXPECT_FALSE(cell(i).gameObject().GetComponent<Animator>()->IsInState("WinBucle")) << i;
  // A drawn-out line lies through the middle of each three: the top row and the left column.
  std::vector<GameObject*> lines;
  // Inactive WinLine objects are left out, so the count covers just the lines being shown.
  for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->name == "WinLine" && root->activeInHierarchy()) lines.push_back(root);
  ASSERT_EQ(lines.size(), 2u);
  for (auto [middle, angle] : {std::pair{1, 0.0f}, std::pair{3, -90.0f}}) {
    const Vector3 at = cell(middle).transform().position();
    // Matched by position, so the order of the lines among the scene's roots does not matter.
    auto through = std::find_if(lines.begin(), lines.end(), [&](GameObject* l) {
      return Vector3::Distance(l->transform().position(), at) < 0.01f;
    });
    ASSERT_NE(through, lines.end()) << "no line through cell " << middle;
    EXPECT_NEAR((*through)->transform().rotation(), angle, 0.01f) << middle;
    Transform* stroke = (*through)->transform().GetChild(0);
    EXPECT_NEAR(stroke->localScale().x, 1, 0.05f) << "the line is drawn out";
    EXPECT_GT(stroke->gameObject().GetComponent<SpriteRenderer>()->sprite.size().x, 2 * kPitch) << middle;
  }
  EXPECT_FALSE(c.gameFinished);
  h->RunSeconds(0.5);
  EXPECT_TRUE(c.gameFinished);
  EXPECT_TRUE(c.victory);
}

TEST_F(TicTacToeTest, TheNinthMarkCompletingALineIsAWinNotADraw) {
  SetBoard("XOXXOO.XO");
  // Cell 6 fills the last gap and completes the left column (0, 3, 6) in the same move, so the
  // board is both won and full.
  game()->PlayerMove(6);
  h->RunSeconds(1.6);
  EXPECT_TRUE(game()->victory);
  EXPECT_EQ(Lines("BOARD IS FULL"), 0);
}

TEST_F(TicTacToeTest, TheComputersLineLosesAfterItsPause) {
  SetBoard("OO.XX....");
  Controller& c = *game();
  c.probability = 100;
  // SetBoard does not touch currMove, so it is set by hand to go with the prepared board.
  c.currMove = 2;
  c.PlayerMove(8);  // leaves the child's row open, but the computer's own row comes first
  // Long enough for the reply at cell 2, which completes row 0, but too short for the loss to be
  // recorded.
  h->RunSeconds(0.55);
  EXPECT_EQ(Board(), "OOOXX...X");
  EXPECT_FALSE(c.canPlay);
  EXPECT_FALSE(c.gameFinished);
  h->RunSeconds(1.5);
  EXPECT_TRUE(c.gameFinished);
  EXPECT_FALSE(c.victory);
}

// The child blocks every threat and never completes a line of its own, so
// against a computer that always blocks the boards end full.
int DrawingMove(const std::string& b) {
  // Blocking comes first. A line with two O marks has at most one empty cell, so gap is exactly
  // the cell to fill; if the third cell holds an X, gap stays -1 and the line is passed over.
  for (const auto& l : Controller::kLines) {
    int o = 0, gap = -1;
    for (int i : l) {
      if (b[static_cast<size_t>(i)] == 'O') ++o;
      if (b[static_cast<size_t>(i)] == '.') gap = i;
    }
    if (o == 2 && gap >= 0) return gap;
  }
  // Tries the centre, the corners, then the sides. Each mark is placed on a copy of the board, and
  // a cell that would give the child three in a row is skipped.
  for (int i : {4, 0, 2, 6, 8, 1, 3, 5, 7}) {
    if (b[static_cast<size_t>(i)] != '.') continue;
    std::string t = b;
    t[static_cast<size_t>(i)] = 'X';
    bool line = std::any_of(Controller::kLines.begin(), Controller::kLines.end(), [&](const auto& l) {
      return t[static_cast<size_t>(l[0])] == 'X' && t[static_cast<size_t>(l[1])] == 'X' &&
             t[static_cast<size_t>(l[2])] == 'X';
    });
    if (!line) return i;
  }
  // Reached when every empty cell would complete a line. The board must still have an empty cell,
  // which the caller checks first.
  return static_cast<int>(b.find('.'));
}

TEST_F(TicTacToeTest, FiveDrawsEndAsAVictoryAndEveryBoardStartsWithTheChild) {
  Controller& c = *game();
  c.probability = 100;
  int boards = 0;
  // The step limit makes a game that never finishes fail the checks below instead of looping
  // forever.
  for (int frame = 0; frame < 60 * 120 && !c.gameFinished; ++frame) {
    std::string b = Board();
    if (b == ".........") {
      // A fresh board: the computer waits for the child however long it takes.
      if (boards > 0) {
        h->RunSeconds(1.0);
        ASSERT_EQ(Board(), ".........") << "the computer moved first on board " << boards + 1;
      }
      // Counts a board once only because the child's tap below marks it in the same pass; a board
      // still blank on the next pass would be counted again.
      ++boards;
    }
    if (c.canPlay && !c.enemyTurn && Count(b, '.') > 0 && !c.IsBoardFull()) {
      ASSERT_TRUE(h->Tap("Cell" + std::to_string(DrawingMove(b))));
      // The child starts, so nine cells hold at most five X and four O.
      ASSERT_LE(Count(Board(), 'O'), 4);
    }
    h->Step();
  }
  h->RunSeconds(0.1);
  EXPECT_EQ(Lines("BOARD IS FULL"), 5);
  EXPECT_EQ(boards, 5);
  EXPECT_TRUE(c.gameFinished);
  EXPECT_TRUE(c.victory);
}

TEST_F(TicTacToeTest, TheWinKeyEndsThePlayAndPutsTheHandAway) {
  ASSERT_TRUE(GameObject::Find("Hand"));
  ASSERT_TRUE(h->Key(Key::W));
  h->Step();
  EXPECT_TRUE(game()->gameFinished);
  EXPECT_TRUE(game()->victory);
  EXPECT_EQ(GameObject::Find("Hand"), nullptr);
}

TEST_F(TicTacToeTest, RestartReloadsTheGame) {
  // A handle, not the address: the new controller may be made where the old one was.
  Handle<Controller> before = game();
  before->Restart();
  // Waits for both conditions: game() alone would already be true for the old controller while it
  // is still alive.
  ASSERT_TRUE(h->RunUntil([before] { return game() && !before; }, 5));
  h->Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Tic-Tac-Toe");
  EXPECT_EQ(Board(), ".........");
}

}  // namespace
