// The traffic-jam puzzles as data: every shipped layout opens in a few slides
// (found by breadth-first search and replayed here cell by cell), none is open
// at its start, and malformed layouts are refused with a reason.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "game/games/action/RushHour/Layout.h"
#include "game/games/action/RushHour/LayoutBook.h"
#include "game/games/action/RushHour/Solver.h"

using namespace engine;
using namespace RushHour;

namespace {

// The cells a vehicle covers.
std::set<std::pair<int, int>> CellsOf(const Vehicle& v) {
  std::set<std::pair<int, int>> cells;
  for (int i = 0; i < v.length; ++i)
    cells.insert(v.alongX ? std::pair{v.column + i, v.row} : std::pair{v.column, v.row + i});
  return cells;
}

// Replays slides on a grid of its own: each moves one vehicle along its axis
// through empty cells on the board; the last drives the hero out through a
// free exit row. Returns what went wrong, or "" for a good solution.
std::string Replay(Layout layout, const std::vector<Slide>& slides) {
  for (size_t k = 0; k < slides.size(); ++k) {
    const Slide& s = slides[k];
    Vehicle* v = nullptr;
    for (Vehicle& candidate : layout.vehicles)
      if (candidate.id == s.id) v = &candidate;
    if (!v) return "slide " + std::to_string(k) + " moves an unknown vehicle";
    const bool last = k + 1 == slides.size();
    if (last != v->hero) return "the hero must drive out last, and only then";
    if (v->alongX ? s.row != v->row : s.column != v->column) return "slide " + std::to_string(k) + " leaves its axis";
    std::set<std::pair<int, int>> others;
    for (const Vehicle& o : layout.vehicles)
      if (&o != v)
        for (auto cell : CellsOf(o)) others.insert(cell);
    const int from = v->alongX ? v->column : v->row, to = v->alongX ? s.column : s.row;
    const int step = to > from ? 1 : -1;
    for (int at = from; at != to; at += step) {
      Vehicle moved = *v;
      (moved.alongX ? moved.column : moved.row) = at + step;
      for (auto [c, r] : CellsOf(moved)) {
        const bool onBoard =
            c >= 0 && r >= 0 && r < layout.rows && (c < layout.columns || (last && r == layout.exitRow));
        if (!onBoard || others.count({c, r})) return "slide " + std::to_string(k) + " runs into something";
      }
    }
    (v->alongX ? v->column : v->row) = to;
  }
  const Vehicle* hero = layout.hero();
  return hero && hero->column >= layout.columns ? "" : "the hero is still on the board";
}

class RushHourLayouts : public ::testing::Test {
 protected:
  void SetUp() override {
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(options);
  }
  std::unique_ptr<TestHarness> h;
};

TEST_F(RushHourLayouts, EveryShippedLayoutOpensInAFewSlidesAndNoneIsOpenAtItsStart) {
  const LayoutBook book = LayoutBook::Read();
  std::vector<Layout> played{book.start};
  played.insert(played.end(), book.easy.begin(), book.easy.end());
  EXPECT_GE(played.size(), 8u);
  const std::vector<Layout> all = LayoutBook::ReadAll();
  EXPECT_EQ(all.size(), played.size()) << "a layout of the file is in no pool the game plays";
  for (const Layout& layout : all) {
    SCOPED_TRACE(layout.name);
    const auto slides = Solve(layout);
    ASSERT_TRUE(slides.has_value()) << "no way out";
    EXPECT_EQ(Replay(layout, *slides), "");
    // At least one vehicle is in the way at the start; a four-year-old frees
    // it in a few slides.
    EXPECT_GE(slides->size(), 2u);
    EXPECT_LE(slides->size(), 4u);
  }
}

TEST_F(RushHourLayouts, TheSearchFindsTheFewestSlidesAndTellsAJamWithNoWayOut) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int slides;  // -1: no way out
  };
  const Case cases[] = {
      {"one car to move", {"......", "....A.", "RR..A.", "......", "......"}, 2},
      {"the car below must make room first", {"......", "...CC.", "RR.A..", "...A..", "..BB.."}, 3},
      // a three-cell truck across five rows always covers the middle one
      {"a truck that cannot get out of the way", {"...A..", "...A..", "RR.A..", "......", "......"}, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Layout layout = ParseLayout(k.what, k.rows, 2);
    const auto slides = Solve(layout);
    if (k.slides < 0) {
      EXPECT_FALSE(slides.has_value());
      continue;
    }
    ASSERT_TRUE(slides.has_value());
    EXPECT_EQ(static_cast<int>(slides->size()), k.slides);
    EXPECT_EQ(Replay(layout, *slides), "");
  }
}

TEST_F(RushHourLayouts, MalformedLayoutsAreRefusedWithTheirReason) {
  struct Case {
    std::vector<std::string> rows;
    const char* reason;
  };
  const Case cases[] = {
      {{"......", "....A.", "RR..A", "......", "......"}, "row 2 has 5 cells"},
      {{"......", "...AA.", "RR..A.", "......", "......"}, "not one straight line"},
      {{"......", "....A.", "RR....", "......", "......"}, "is 1 cells long"},
      {{"AAAA..", "......", "RR....", "......", "......"}, "is 4 cells long"},
      {{"......", "....A.", "....A.", "......", "......"}, "no hero's vehicle"},
      {{"R.....", "R.....", "......", "......", "......"}, "must lie along the exit row"},
      {{"......", "......", "RR.BB.", "......", "......"}, "could drive out"},
  };
  for (const Case& k : cases) {
    try {
      ParseLayout("bad", k.rows, 2);
      ADD_FAILURE() << "accepted, expected: " << k.reason;
    } catch (const LayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(k.reason), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("layout 'bad'"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
