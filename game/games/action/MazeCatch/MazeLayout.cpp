/*
 * Turns a maze drawn as text into start cells, open-side bits and straight wall runs, and answers
 * questions about movement on the result. ParseMaze checks the shape of the picture first, because
 * its later passes index into it without further tests. One pass over the cells then fills the
 * bits and the starts, and two passes over the posts collect the walls. CanMove reads those bits
 * and ReachableFrom spreads through CanMove.
 */
#include "game/games/action/MazeCatch/MazeLayout.h"

#include <algorithm>
#include <array>

namespace MazeCatch {
namespace {

// The index here is the bit number in `open`: step 3, {1, 0}, belongs to bit 3, which ParseMaze
// sets as 8. Change the order in both places or ReachableFrom walks through the wrong side.
constexpr std::array<Cell, 4> kSteps = {{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};  // up, left, down, right

bool Within(const MazeLayout& m, Cell c) {
  return c.column >= 0 && c.row >= 0 && c.column < m.columns && c.row < m.rows;
}

}  // namespace

// Tests the cell's own side only, so a gap in the outer wall also counts as open. With sides 10
// (left and right), direction 3 gives 10 >> 3 = 1 and direction 0 gives 0.
bool MazeLayout::CanMove(Cell from, int direction) const {
  if (!Within(*this, from) || direction < 0 || direction > 3) return false;
  return (open[static_cast<size_t>(from.row)][static_cast<size_t>(from.column)] >> direction) & 1;
}

// A breadth-first walk. Nothing is taken off the queue, so its final length is the number of cells
// found, `from` included; a start outside the maze gives 0.
int MazeLayout::ReachableFrom(Cell from) const {
  if (!Within(*this, from)) return 0;
  std::vector<std::vector<bool>> seen(static_cast<size_t>(rows), std::vector<bool>(static_cast<size_t>(columns)));
  std::vector<Cell> queue{from};
  seen[static_cast<size_t>(from.row)][static_cast<size_t>(from.column)] = true;
  // Goes by index because push_back inside the loop may move the queue's storage.
  for (size_t i = 0; i < queue.size(); ++i)
    for (int d = 0; d < 4; ++d) {
      if (!CanMove(queue[i], d)) continue;
      const Cell next{queue[i].column + kSteps[static_cast<size_t>(d)].column,
                      queue[i].row + kSteps[static_cast<size_t>(d)].row};
      // The bounds test must come first: a gap in the outer wall leads to a cell that `seen` has
      // no place for.
      if (!Within(*this, next) || seen[static_cast<size_t>(next.row)][static_cast<size_t>(next.column)]) continue;
      seen[static_cast<size_t>(next.row)][static_cast<size_t>(next.column)] = true;
      queue.push_back(next);
    }
  return static_cast<int>(queue.size());
}

// `error` is written only on failure, so callers tell success by a `columns` above 0.
MazeLayout ParseMaze(const std::vector<std::string>& picture, std::string& error) {
  MazeLayout m;
  const size_t height = picture.size();
  const size_t width = height ? picture.front().size() : 0;
  if (height < 3 || width < 3 || height % 2 == 0 || width % 2 == 0) {
    error = "a maze needs an odd number (3 or more) of lines and of characters a line";
    return {};
  }
  for (const std::string& line : picture)
    if (line.size() != width) {
      error = "every line of a maze must be as long as the first";
      return {};
    }
  // Characters alternate between posts and gaps, so 13 by 7 characters give 6 columns and 3 rows.
  m.columns = static_cast<int>(width / 2);
  m.rows = static_cast<int>(height / 2);
  auto at = [&](size_t y, size_t x) { return picture[y][x]; };
  // A side is open when the picture has no wall there.
  m.open.assign(static_cast<size_t>(m.rows), std::vector<int>(static_cast<size_t>(m.columns), 0));
  std::array<Cell, 3> found{};
  std::array<bool, 3> haveGlimmet{};
  bool haveHero = false;
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.columns; ++c) {
      // Cell (2, 1) sits at x 5, y 3. The outermost cells still have a character on every side, as
      // the picture is 2 * columns + 1 wide.
      const size_t y = static_cast<size_t>(2 * r + 1), x = static_cast<size_t>(2 * c + 1);
      int sides = 0;
      if (at(y - 1, x) != '-') sides |= 1;
      if (at(y, x - 1) != '|') sides |= 2;
      if (at(y + 1, x) != '-') sides |= 4;
      if (at(y, x + 1) != '|') sides |= 8;
      m.open[static_cast<size_t>(r)][static_cast<size_t>(c)] = sides;
      const char mark = at(y, x);
      if (mark == 'H') {
        if (haveHero) {
          error = "a maze has one hero start 'H'";
          return {};
        }
        haveHero = true;
        m.hero = {c, r};
      } else if (mark >= 'a' && mark <= 'c') {
        const size_t i = static_cast<size_t>(mark - 'a');
        if (haveGlimmet[i]) {
          error = std::string("a maze has one glimmet start '") + mark + "'";
          return {};
        }
        haveGlimmet[i] = true;
        found[i] = {c, r};
      } else if (mark != ' ') {
        error = std::string("unknown mark '") + mark + "' in a cell";
        return {};
      }
    }
  if (!haveHero) {
    error = "a maze needs a hero start 'H'";
    return {};
  }
  // Stops at the first missing letter: with only 'a' and 'c' drawn, one start is stored but two
  // are counted, which the next test rejects.
  for (size_t i = 0; i < found.size() && haveGlimmet[i]; ++i) m.glimmets.push_back(found[i]);
  if (m.glimmets.size() != static_cast<size_t>(std::count(haveGlimmet.begin(), haveGlimmet.end(), true))) {
    error = "glimmet starts are lettered from 'a' without gaps";
    return {};
  }

  // Straight runs: along each row of posts, then down each column of posts.
  for (int py = 0; py <= m.rows; ++py) {
    int start = -1;
    // Runs one step past the last column so that a wall reaching the edge is closed too. Walls in
    // gaps 0 and 1 followed by an opening give one run from post 0 to post 2.
    for (int c = 0; c <= m.columns; ++c) {
      const bool wall = c < m.columns && at(static_cast<size_t>(2 * py), static_cast<size_t>(2 * c + 1)) == '-';
      if (wall && start < 0) start = c;
      if (!wall && start >= 0) {
        m.walls.push_back({start, py, c, py});
        start = -1;
      }
    }
  }
  for (int px = 0; px <= m.columns; ++px) {
    int start = -1;
    for (int r = 0; r <= m.rows; ++r) {
      const bool wall = r < m.rows && at(static_cast<size_t>(2 * r + 1), static_cast<size_t>(2 * px)) == '|';
      if (wall && start < 0) start = r;
      if (!wall && start >= 0) {
        m.walls.push_back({px, start, px, r});
        start = -1;
      }
    }
  }
  return m;
}

}  // namespace MazeCatch
