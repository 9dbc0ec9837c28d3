/*
 * Stores the boards as drawings made of letters and turns those letters into figures and cell
 * coordinates. FigureCount and FigureBlocks read the rows afresh on each call, so nothing has to
 * be kept in step with the drawing. CheckLayouts runs them over a whole table and throws at the
 * first problem it meets. It tests the shape and the letters of a board before it asks for its
 * figures, because both methods count on letters from A upward.
 */
#include "game/games/puzzle/Tetris/Layouts.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Tetris {
namespace {

constexpr int kMinSide = 3, kMaxSide = 5;

// Flood fill from one block: each reached block pulls its neighbours out of the remaining list,
// and the figure hangs together if none remain. The list is taken by value because the search uses
// it up. An empty figure gives false, which is how a skipped letter gets caught.
bool Connected(std::vector<Block> blocks) {
  if (blocks.empty()) return false;
  std::vector<Block> reached{blocks.back()};
  blocks.pop_back();
  // Goes by index, since push_back inside the loop may move the vector's storage and would break
  // an iterator.
  for (size_t i = 0; i < reached.size(); ++i) {
    for (auto it = blocks.begin(); it != blocks.end();) {
      // A distance of 1 means a shared side; blocks that touch only at a corner are 2 apart and do
      // not count.
      if (std::abs(it->x - reached[i].x) + std::abs(it->y - reached[i].y) == 1) {
        reached.push_back(*it);
        it = blocks.erase(it);
      } else {
        ++it;
      }
    }
  }
  return blocks.empty();
}

}  // namespace

// Goes by the highest letter, not by how many different ones occur: a board with only A and C
// counts three figures, and B then comes out empty. Without rows the result is 0.
int Layout::FigureCount() const {
  char last = 'A' - 1;
  for (const std::string& row : rows)
    for (char c : row) last = std::max(last, c);
  return last - 'A' + 1;
}

// Rows are drawn from the top while y grows upward, hence the flip. In the first layout, figure 0
// becomes (0,2), (1,2), (1,1), so its anchor lies in its top row.
std::vector<Block> Layout::FigureBlocks(int i) const {
  std::vector<Block> out;
  const int side = Side();
  for (int r = 0; r < side; ++r)
    for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++x)
      if (rows[static_cast<size_t>(r)][static_cast<size_t>(x)] == 'A' + i) out.push_back({x, side - 1 - r});
  return out;
}

// Small boards for small hands: 3 x 3 to 5 x 5, two to seven figures, no
// figure wider or taller than three blocks.
const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {{"AAB",  //
        "CAB",  //
        "CCB"}},
      {{"AAA",  //
        "BCC",  //
        "BBC"}},
      {{"ABB",  //
        "AAB",  //
        "CCC"}},
      {{"AABB",  //
        "AABB",  //
        "CCDD",  //
        "CCDD"}},
      {{"AABB",  //
        "ACCB",  //
        "DCCE",  //
        "DDEE"}},
      {{"AABB",  //
        "ACCB",  //
        "ACDD",  //
        "EEED"}},
      {{"AAABB",  //
        "CADBB",  //
        "CDDDE",  //
        "CFDEE",  //
        "FFGGG"}},
      {{"AABBB",  //
        "AACCB",  //
        "DDCCE",  //
        "DFFEE",  //
        "DFFGG"}},
      {{"AAABB",  //
        "CCABB",  //
        "CDDDE",  //
        "FFDEE",  //
        "FGGGE"}},
  };
  return layouts;
}

void CheckLayouts(const std::vector<Layout>& layouts, int rounds, int colours) {
  auto fail = [](const std::string& why) { throw std::invalid_argument("Tetris: " + why); };
  if (static_cast<int>(layouts.size()) < rounds)
    fail(std::to_string(layouts.size()) + " layouts for " + std::to_string(rounds) +
         " rounds; every round needs a layout of its own");
  int most = 0;
  for (size_t k = 0; k < layouts.size(); ++k) {
    const Layout& l = layouts[k];
    const std::string name = "layout " + std::to_string(k);
    const int side = l.Side();
    if (side < kMinSide || side > kMaxSide) fail(name + " is " + std::to_string(side) + " rows; boards are 3 to 5");
    for (const std::string& row : l.rows) {
      if (static_cast<int>(row.size()) != side) fail(name + " is not square");
      for (char c : row)
        if (c < 'A' || c > 'Z') fail(name + " has a cell without a figure ('" + std::string(1, c) + "')");
    }
    const int figures = l.FigureCount();
    for (int i = 0; i < figures; ++i)
      if (!Connected(l.FigureBlocks(i)))
        fail(name + ": figure " + std::string(1, static_cast<char>('A' + i)) + " is missing or in pieces");
    most = std::max(most, figures);
  }
  // Needs the largest layout's figure count, so that no two figures on one board have to share a
  // colour.
  if (colours < most)
    fail(std::to_string(colours) + " block colours for a layout of " + std::to_string(most) + " figures");
}

}  // namespace Tetris
