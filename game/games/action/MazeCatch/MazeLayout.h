#pragma once
// A maze template drawn as text: a lattice of posts ('+') with the walls
// between them ('-' across, '|' down) and a cell in each gap. A cell holds
// 'H' (where the hero starts), 'a', 'b' or 'c' (where a glimmet starts) or a
// space. Six columns and three rows look like this:
//
//   +-+-+-+-+-+-+
//   |H    |    a|
//   +-+ + + +-+ +
//   ...
//
// Parsing turns the picture into straight wall runs in lattice units (x to
// the right, y downwards from the top-left post) and cell coordinates.
#include <string>
#include <vector>

namespace MazeCatch {

struct Cell {
  int column = 0, row = 0;
  bool operator==(const Cell&) const = default;
};

// A straight wall from one post to another, along a row or a column of posts.
struct WallRun {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct MazeLayout {
  int columns = 0, rows = 0;
  Cell hero;
  std::vector<Cell> glimmets;  // in the order 'a', 'b', 'c'
  std::vector<WallRun> walls;
  // open[row][column]: bit 0 up, 1 left, 2 down, 3 right.
  std::vector<std::vector<int>> open;

  bool CanMove(Cell from, int direction) const;
  // Cells reachable from `from` through open sides.
  int ReachableFrom(Cell from) const;
};

// The layout of a picture, or an empty one (columns 0) with `error` set.
MazeLayout ParseMaze(const std::vector<std::string>& picture, std::string& error);

}  // namespace MazeCatch
