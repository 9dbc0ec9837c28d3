/*
 * Tests the block-fitting puzzle at two levels: its layout data on their own, and the built scene
 * played by simulated touches. A small tiling solver and a connectivity check judge the layouts
 * independently of the game's own check, and are first tried on hand-made shapes. The scene tests
 * share a fixture that loads the game afresh for each test and reads the layout in play to learn
 * which cell each block belongs to. They then drag blocks by object name or screen point, let the
 * clock run, and compare positions, covered cells, voices and log lines with what the drop should
 * have caused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/puzzle/Tetris/Cell.h"
#include "game/games/puzzle/Tetris/Controller.h"
#include "game/games/puzzle/Tetris/Figure.h"
#include "game/games/puzzle/Tetris/Layouts.h"
#include "game/games/puzzle/Tetris/Piece.h"
#include "game/progress/Main.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using Tetris::Controller;
using Tetris::Piece;

namespace {

// A block's place in cells. The solver uses only differences between offsets of one shape, so a
// shape may be given from its own corner or in whole-board coordinates.
struct Offset {
  int x, y;
};
using Shape = std::vector<Offset>;

// Can the shapes, never turned, cover a side x side board exactly? Tried
// cell by cell: the first empty cell must be covered by some block of some
// unused shape.
bool Tiles(int side, const std::vector<Shape>& shapes) {
  // One flag per cell, row after row: cell x, y sits at x + y * side, so on a side of 3 index 5 is
  // x 2, y 1.
  std::vector<bool> covered(static_cast<size_t>(side * side), false);
  std::vector<bool> used(shapes.size(), false);
  // Held as a std::function because the lambda calls itself. It captures the two flag lists by
  // reference, so each level of the search sees what the levels above have laid.
  std::function<bool()> fill = [&]() -> bool {
    auto empty = std::find(covered.begin(), covered.end(), false);
    // A full board counts only when no shape is left over. Two dominoes and a single block on a 2
    // x 2 board fill it with one shape unused, and that must be false.
    if (empty == covered.end()) return std::find(used.begin(), used.end(), false) == used.end();
    const int cell = static_cast<int>(empty - covered.begin()), cx = cell % side, cy = cell / side;
    for (size_t s = 0; s < shapes.size(); ++s) {
      if (used[s]) continue;
      // The pin is the block laid on the empty cell; the others follow by their offset from it.
      // For a column pinned by its first block on cell 1 of a 2 x 2 board, the second lands on 1 +
      // 1 * 2 = 3.
      for (const Offset& pin : shapes[s]) {
        std::vector<int> at;
        for (const Offset& o : shapes[s]) {
          const int x = cx + o.x - pin.x, y = cy + o.y - pin.y;
          // Stops at the first block that leaves the board or meets a covered cell. The list then
          // stays shorter than the shape, which is how the size test below knows that the placing
          // failed.
          if (x < 0 || y < 0 || x >= side || y >= side || covered[static_cast<size_t>(x + y * side)]) break;
          at.push_back(x + y * side);
        }
        if (at.size() != shapes[s].size()) continue;
        // Cells are marked only once the whole shape fits, so a refused placing leaves nothing to
        // undo.
        for (int i : at) covered[static_cast<size_t>(i)] = true;
        used[s] = true;
        if (fill()) return true;
        // The rest could not be filled from here, so shape and cells are freed before the next pin
        // or shape is tried; otherwise later attempts would see blocks that are not there.
        used[s] = false;
        for (int i : at) covered[static_cast<size_t>(i)] = false;
      }
    }
    // No unused shape covers this cell. Since every cell has to be covered, filling others first
    // could not help, and the caller must take back its own last shape.
    return false;
  };
  return fill();
}

// Tells whether the blocks hang together by their sides; touching at a corner is not enough. It
// spreads from the first block, moving each neighbour from the rest to the reached list, and
// succeeds when nothing remains. The shape must have at least one block.
bool Connected(const Shape& shape) {
  std::vector<Offset> reached{shape.front()};
  std::vector<Offset> rest(shape.begin() + 1, shape.end());
  // The list grows while it is walked, so blocks found on the way have their own neighbours
  // searched too. It is walked by index because push_back may move the storage and invalidate
  // iterators.
  for (size_t i = 0; i < reached.size(); ++i)
    for (auto it = rest.begin(); it != rest.end();)
      if (std::abs(it->x - reached[i].x) + std::abs(it->y - reached[i].y) == 1) {
        reached.push_back(*it);
        it = rest.erase(it);
      } else {
        ++it;
      }
  return rest.empty();
}

TEST(TetrisLayouts, TheSolverTellsTilingsFromNearMisses) {
  const Shape domino{{0, 0}, {1, 0}}, column{{0, 0}, {0, 1}}, corner{{0, 0}, {1, 0}, {0, 1}};
  EXPECT_TRUE(Tiles(2, {domino, domino}));
  EXPECT_TRUE(Tiles(2, {column, column}));
  EXPECT_FALSE(Tiles(2, {corner, domino}));                 // four blocks that do not fit together
  EXPECT_FALSE(Tiles(3, {corner, corner, corner}));         // too few blocks
  EXPECT_FALSE(Tiles(2, {domino, domino, Shape{{0, 0}}}));  // too many
}

TEST(TetrisLayouts, DataTheGameCannotPlayIsRefusedWithItsReason) {
  using Tetris::CheckLayouts;
  using Tetris::Layout;
  struct Case {
    std::vector<Layout> layouts;
    int rounds, colours;
    const char* says;
  };
  const Layout good{{"AAB", "CAB", "CCB"}};
  // Each text is a part of the message expected for that row. In the row AAB, CBA, CCB, figure A
  // has blocks at 0,0 and 1,0 and then one at 2,1, which meets them only at a corner, so it is in
  // pieces. In the row AAC, AAC, CCC the letters skip B, which is reported as missing.
  const Case cases[] = {
      {{good, good}, 3, 9, "2 layouts for 3 rounds"},
      {{good}, 1, 2, "2 block colours for a layout of 3 figures"},
      {{Layout{{"AB", "BA"}}}, 1, 9, "boards are 3 to 5"},
      {{Layout{{"AAB", "CA", "CCB"}}}, 1, 9, "not square"},
      {{Layout{{"AAB", "CBA", "CCB"}}}, 1, 9, "figure A is missing or in pieces"},
      {{Layout{{"AAC", "AAC", "CCC"}}}, 1, 9, "figure B is missing or in pieces"},
      {{Layout{{"AAB", "C.B", "CCB"}}}, 1, 9, "a cell without a figure"},
  };
  for (const Case& k : cases) {
    try {
      CheckLayouts(k.layouts, k.rounds, k.colours);
      // Reached only when nothing was thrown. The failure does not end the test, so the remaining
      // rows are still tried.
      ADD_FAILURE() << "accepted: " << k.says;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
    }
  }
  // The smallest amounts that are enough: one layout for one round, and three colours for three
  // figures.
  EXPECT_NO_THROW(CheckLayouts({good}, 1, 3));
}

// The shipped scene with more rounds than layouts does not build.
TEST(TetrisLayouts, MoreRoundsThanLayoutsIsRefusedWhenTheSceneIsBuilt) {
  // The registry is shared by the whole process, so it is emptied before registering and again at
  // the end, leaving no scenes behind for other tests.
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  // The process id keeps test processes running at the same time from writing over each other's
  // settings.
  const std::string settings = ::testing::TempDir() + "tetris-rounds-" + std::to_string(getpid()) + ".json";
  // The stream is a temporary, closed at the end of this statement, so the settings are on disk
  // before the harness is made.
  std::ofstream(settings) << R"({"tetris": {"iterations": 12}})";
  HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  options.settingsFile = settings;
  {
    TestHarness h(options);
    EXPECT_FALSE(h.LoadScene("Tetris", 2));
    EXPECT_TRUE(h.HasLog("Tetris: " + std::to_string(Tetris::Layouts().size()) +
                         " layouts for 12 rounds; every round needs a layout of its own"));
    EXPECT_EQ(GameObject::Find("Tetris"), nullptr);
  }
  std::filesystem::remove(settings);
  SceneRegistry::Instance().Clear();
}

// Plays the built scene. The helpers work out names and target cells from the layout in play, so
// the tests hold for whichever layout the game picks. Block j of figure i in the scene is taken to
// be entry j of that figure's blocks in the layout data.
class TetrisTest : public GameSceneTest {
 protected:
  void SetUp() override {
    OpenGame("Tetris");
    ASSERT_NE(game(), nullptr);
  }

  static Controller* game() { return Find<Controller>("Tetris"); }
  // The layout on the board (the last one once the play is over).
  static const Tetris::Layout& Played() {
    const Controller& c = *game();
    // After the last round the level equals the number of rounds, one past the list's end; the
    // clamp keeps it on the last entry. With 5 rounds, level 5 reads entry 4.
    const size_t round = std::min(static_cast<size_t>(c.currentLevel), c.lvlsDone.size() - 1);
    return Tetris::Layouts()[static_cast<size_t>(c.lvlsDone[round])];
  }
  static std::string BlockName(int figure, int block) {
    return "Layout/Figure" + std::to_string(figure) + "/Block" + std::to_string(block);
  }
  static Piece& Block(int figure, int block) {
    GameObject* g = GameObject::Find(BlockName(figure, block));
    EXPECT_NE(g, nullptr) << BlockName(figure, block);
    return *g->GetComponent<Piece>();
  }
  static int Blocks(int figure) { return static_cast<int>(Played().FigureBlocks(figure).size()); }
  static std::string CellName(int x, int y) { return "Cell" + std::to_string(x) + "_" + std::to_string(y); }
  static Tetris::Cell& CellAt(int x, int y) { return *GameObject::Find(CellName(x, y))->GetComponent<Tetris::Cell>(); }
  // Where block j of figure i lies when the board is solved as drawn.
  static Tetris::Block Home(int figure, int block) { return Played().FigureBlocks(figure)[static_cast<size_t>(block)]; }
  static Vector2 Design(Vector3 world) { return Camera::main()->WorldToDesignPoint(world); }
  static Vector3 Position(int figure, int block) { return Block(figure, block).transform().position(); }

  // Counts the effects now listed whose clip is one of the wrong-answer voices. Tests compare the
  // number before and after a drop, since earlier voices may still be listed.
  int WrongVoices() const {
    Main* main = Main::Instance();
    return static_cast<int>(
        std::count_if(ManagerSound::EffectsL().begin(), ManagerSound::EffectsL().end(), [&](auto& s) {
          return s && std::find(main->wrongLevelVoiceHollis.begin(), main->wrongLevelVoiceHollis.end(), s->clip) !=
                          main->wrongLevelVoiceHollis.end();
        }));
  }
  // Drags figure i by block j to its place in the drawn solution.
  void Place(int figure, int block = 0) {
    Tetris::Block home = Home(figure, block);
    ASSERT_TRUE(h->Drag(BlockName(figure, block), CellName(home.x, home.y), 0.3)) << h->lastError();
    h->RunSeconds(0.35);
  }
  // Every block back exactly where it lay in the tray, at tray size.
  void ExpectInTray(int figure) {
    // Positions are compared exactly, not nearly, so the return must have finished: callers first
    // wait for animTime and a little more. The colliders must be on again, or the figure could not
    // be picked up.
    for (int j = 0; j < Blocks(figure); ++j) {
      Piece& p = Block(figure, j);
      EXPECT_EQ(p.transform().position(), p.initialPos) << "figure " << figure << " block " << j;
      EXPECT_TRUE(p.col->enabled());
    }
    const Tetris::Figure& f = *Block(figure, 0).figure;
    EXPECT_EQ(f.transform().localScale(), f.startingScale);
    EXPECT_EQ(f.transform().localPosition(), f.startingPos);
  }
  static void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  }
};

// Builds each shape from the pieces in the scene, not from the layout text, so mistakes made while
// building the figures show up as well.
TEST_F(TetrisTest, EveryLayoutTilesItsBoardExactlyAndHasColoursToSpare) {
  Controller& c = *game();
  ASSERT_GE(c.levels.size(), 8u);
  size_t most = 0;
  std::vector<int> sides;
  for (size_t k = 0; k < c.levels.size(); ++k) {
    GameObject& layout = *c.levels[k];
    std::vector<Shape> shapes;
    int blocks = 0;
    for (Transform* figure : layout.transform().children()) {
      Shape shape;
      for (Piece* p : figure->gameObject().GetComponentsInChildren<Piece>(true)) shape.push_back({p->x, p->y});
      ASSERT_FALSE(shape.empty());
      EXPECT_TRUE(Connected(shape)) << "layout " << k;
      blocks += static_cast<int>(shape.size());
      shapes.push_back(shape);
    }
    // Rounding alone would accept a wrong total, so the square is checked next: 10 blocks give 3,
    // and 3 * 3 is not 10.
    const int side = static_cast<int>(std::lround(std::sqrt(blocks)));
    ASSERT_EQ(side * side, blocks) << "layout " << k;
    EXPECT_GE(side, 3);
    EXPECT_LE(side, 5);
    EXPECT_TRUE(std::any_of(c.boards.begin(), c.boards.end(),
                            [&](const Controller::Board& b) { return static_cast<int>(b.cells.size()) == blocks; }));
    EXPECT_TRUE(Tiles(side, shapes)) << "layout " << k << " does not cover its board";
    most = std::max(most, shapes.size());
    sides.push_back(side);
  }
  // Stricter than the game's own check, which accepts as many colours as figures; here one must be
  // left over even for the layout with the most figures.
  EXPECT_GT(c.colors.size(), most);
  for (int side : {3, 4, 5}) EXPECT_NE(std::find(sides.begin(), sides.end(), side), sides.end()) << side;
}

TEST_F(TetrisTest, WithEveryLayoutPlayedTheNextRoundRepeatsOneInsteadOfHanging) {
  Controller& c = *game();
  const int count = static_cast<int>(c.levels.size());
  c.iterations = count + 2;
  c.lvlsDone.assign(static_cast<size_t>(c.iterations), -1);
  // Fills the first rounds with every layout once, in shifted order: with 8 layouts that is 3, 4,
  // 5, 6, 7, 0, 1, 2. The two extra rounds keep -1, and the round about to load finds no unplayed
  // layout.
  for (int i = 0; i < count; ++i) c.lvlsDone[static_cast<size_t>(i)] = (i + 3) % count;
  c.currentLevel = count;
  Destroy(c.currLvl);
  // Lets the destroyed layout really go before a new one loads, so that the search by name further
  // down cannot find the old blocks.
  h->Step();
  c.LoadLevel();
  const int chosen = c.lvlsDone[static_cast<size_t>(count)];
  EXPECT_GE(chosen, 0);
  EXPECT_LT(chosen, count);
  EXPECT_NE(chosen, c.lvlsDone[static_cast<size_t>(count - 1)]);  // not the one just played
  EXPECT_TRUE(h->HasLog("every layout has been played"));
  h->Step();
  EXPECT_NE(GameObject::Find("Layout/Figure0/Block0"), nullptr);
  EXPECT_FALSE(c.waitingIteration);
}

TEST_F(TetrisTest, AFigureTakenByAnyOfItsBlocksLandsWithThatBlockUnderTheFinger) {
  Controller& c = *game();
  // Each pass starts and ends with figure 0 in the tray, so every block gets its turn as the one
  // held.
  for (int j = 0; j < Blocks(0); ++j) {
    SCOPED_TRACE("block " + std::to_string(j));
    const Tetris::Block home = Home(0, j);
    const Vector3 target = CellAt(home.x, home.y).transform().position();
    const Vector2 from = Design(Position(0, j)), to = Design(target);
    ASSERT_TRUE(h->Press(from));
    // Through the growth and after it, the taken block stays under the finger.
    for (int step = 1; step <= 30; ++step) {
      const Vector2 finger = Vector2::Lerp(from, to, static_cast<float>(step) / 30);
      ASSERT_TRUE(h->Move(finger));
      ExpectNear(Position(0, j), Camera::main()->DesignToWorldPoint(finger), "step " + std::to_string(step));
    }
    EXPECT_EQ(Block(0, j).figure->transform().localScale().x, 1.0f);
    ASSERT_TRUE(h->Release(to));
    h->Step();
    ExpectNear(Position(0, j), target, "the taken block on the cell under the finger");
    for (int k = 0; k < Blocks(0); ++k) {
      const Tetris::Block b = Home(0, k);
      ExpectNear(Position(0, k), CellAt(b.x, b.y).transform().position(), "block " + std::to_string(k));
      EXPECT_TRUE(CellAt(b.x, b.y).blocked);
    }
    // Picked up again from the board and let go beside it: back to the tray.
    ASSERT_TRUE(h->Drag(BlockName(0, j), "Pumble", 0.3));
    // The return is animated, so the exact tray check has to wait until it is over.
    h->RunSeconds(c.animTime + 0.1);
    ExpectInTray(0);
    for (int k = 0; k < Blocks(0); ++k) EXPECT_FALSE(CellAt(Home(0, k).x, Home(0, k).y).blocked);
  }
  // The figure touched last is drawn over every other.
  ASSERT_TRUE(h->Tap(BlockName(1, 0)));
  EXPECT_GT(Block(1, 0).sr->sortingOrder, Block(0, 0).sr->sortingOrder);
}

TEST_F(TetrisTest, DropsThatDoNotFitGoBackExactlyToTheTray) {
  Controller& c = *game();
  const Tetris::Layout& layout = Played();
  const int side = layout.Side();
  // Figure 1 by a block whose neighbours would hang over the board's edge.
  int held = -1;
  Tetris::Block corner{};
  // Looks for a block and a corner cell where laying the block pushes another one outside. On a
  // side of 3, a block held over x 2 with a neighbour one to its right puts that neighbour at x 3,
  // off the board. The break leaves only the corner loop; the test on held ends the outer one.
  for (int j = 0; j < Blocks(1) && held < 0; ++j)
    for (Tetris::Block at : {Tetris::Block{side - 1, 0}, {0, 0}, {side - 1, side - 1}, {0, side - 1}}) {
      const Tetris::Block self = Home(1, j);
      bool off = false;
      for (int k = 0; k < Blocks(1); ++k) {
        const int x = at.x + Home(1, k).x - self.x, y = at.y + Home(1, k).y - self.y;
        off |= x < 0 || y < 0 || x >= side || y >= side;
      }
      if (off) {
        held = j;
        corner = at;
        break;
      }
    }
  ASSERT_GE(held, 0);
  Place(0);  // figure 0 covers its cells, for the drop on a covered cell
  const Tetris::Block covered = Home(0, 0);

  struct Case {
    const char* what;
    std::string to;
    bool wrong;
  };
  const Case cases[] = {
      {"half off the board", CellName(corner.x, corner.y), true},
      {"on a covered cell", CellName(covered.x, covered.y), true},
      {"beside the board", "Pumble", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    h->ClearLog();
    const int before = WrongVoices();
    ASSERT_TRUE(h->Drag(BlockName(1, held), k.to, 0.3));
    h->Step();
    // A drop that touches the board but does not fit is answered by one voice; a drop beside the
    // board is no answer and stays silent.
    EXPECT_EQ(WrongVoices(), before + (k.wrong ? 1 : 0));
    h->RunSeconds(c.animTime + 0.1);
    ExpectInTray(1);
    EXPECT_EQ(c.figurePiece.get(), nullptr);
  }
  EXPECT_TRUE(CellAt(covered.x, covered.y).blocked);  // figure 0 stays where it was
}

// The ray that finds the cell under the held block starts inside a placed
// block's touch area, which reaches a little past its cell: the cell just
// above must still be found (and is covered: the wrong-answer reaction).
TEST_F(TetrisTest, ADropJustUnderAPlacedBlockFindsTheCellItCovers) {
  Controller& c = *game();
  int bottom = -1;
  for (int i = 0; i < Played().FigureCount() && bottom < 0; ++i)
    for (int j = 0; j < Blocks(i); ++j)
      if (Home(i, j).y == 0) bottom = i;
  ASSERT_GE(bottom, 0);
  Place(bottom);
  // Any figure but the placed one will do, and it must still be in the tray.
  const int other = bottom == 0 ? 1 : 0;
  Tetris::Block under{};
  for (int j = 0; j < Blocks(bottom); ++j)
    if (Home(bottom, j).y == 0) under = Home(bottom, j);
  const Vector3 cell = CellAt(under.x, under.y).transform().position();
  // Row 0 is the lowest, so this point lies under the board. At 0.55 of the spacing it is just
  // over half a cell below the centre, a little outside the cell.
  const Vector3 below = cell - Vector3{0, c.cellDistance * 0.55f, 0};

  const int before = WrongVoices();
  ASSERT_TRUE(h->Drag(Design(Position(other, 0)), Design(below), 0.3));
  h->Step();
  EXPECT_EQ(WrongVoices(), before + 1);
  h->RunSeconds(c.animTime + 0.1);
  ExpectInTray(other);
}

TEST_F(TetrisTest, FinishedBoardsFillTheBarByFractionsAndNothingStartsAfterTheEnd) {
  Controller& c = *game();
  // The number of figures is read once, because placing the last one ends the round and the layout
  // looked up may change. Taking figure i by block i % Blocks(i) varies the block held.
  for (int i = 0, n = Played().FigureCount(); i < n; ++i) Place(i, i % Blocks(i));
  EXPECT_TRUE(c.waitingIteration);
  EXPECT_TRUE(h->HasLog("ProgressBar SetAmount: 0.2"));
  // During the pause before the next layout, blocks cannot be picked up.
  ASSERT_TRUE(h->Press(Design(Position(0, 0))));
  EXPECT_EQ(c.figurePiece.get(), nullptr);
  ASSERT_TRUE(h->Release(Vector2{200, 600}));
  h->RunSeconds(1.2);
  EXPECT_EQ(c.currentLevel, 1);
  EXPECT_FALSE(c.waitingIteration);

  // The last round, on the layout now out.
  c.lvlsDone[static_cast<size_t>(c.iterations - 1)] = c.lvlsDone[1];
  // The helpers find the layout through the entry for the current round. That entry was just set
  // to the layout on the board; without it they would aim at the cells of another one.
  c.currentLevel = c.iterations - 1;
  for (int i = 0, n = Played().FigureCount(); i < n; ++i) Place(i);
  EXPECT_TRUE(c.gameFinished);
  EXPECT_TRUE(c.victory);
  EXPECT_TRUE(h->HasLog("Level End (won)"));
  EXPECT_TRUE(h->HasLog("ProgressBar SetAmount: 1"));

  // A round counted late, and touches, change nothing.
  Handle<GameObject> layout = c.currLvl;
  // Drops the lines of the real ending, so the checks below see only what the late call and the
  // drag add.
  h->ClearLog();
  c.Next();
  EXPECT_EQ(c.currentLevel, c.iterations);
  ASSERT_TRUE(h->Drag("Layout/Figure0/Block0", "Pumble", 0.3));
  // Longer than the 1.2 s in which the next layout came out earlier, so a wrongly started round
  // would have shown itself.
  h->RunSeconds(1.5);
  EXPECT_TRUE(layout);
  EXPECT_EQ(c.currLvl, layout);
  EXPECT_FALSE(h->HasLog("Tetris: layout"));
  EXPECT_FALSE(h->HasLog("Level End"));
  EXPECT_EQ(c.figurePiece.get(), nullptr);
}

}  // namespace
