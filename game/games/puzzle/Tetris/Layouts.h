#pragma once
// The layout templates: each one a square board drawn as rows of letters,
// top row first, one letter per figure (A is figure 0, B figure 1, ...), so
// the figures cover their board exactly. Figures never turn, so a template
// is played as drawn.
#include <string>
#include <vector>

namespace Tetris {

struct Block {
  int x = 0, y = 0;  // board cells; y grows upward
};

struct Layout {
  std::vector<std::string> rows;

  int Side() const { return static_cast<int>(rows.size()); }
  int FigureCount() const;
  // The blocks of figure i, in reading order (the first is its anchor).
  std::vector<Block> FigureBlocks(int i) const;
};

const std::vector<Layout>& Layouts();

// Throws std::invalid_argument, naming the problem, for data the game cannot
// play: a board that is not square or not 3 to 5 cells a side, a letter that
// skips one or whose blocks do not hang together, fewer layouts than rounds,
// or fewer block colours than the largest layout has figures.
void CheckLayouts(const std::vector<Layout>& layouts, int rounds, int colours);

}  // namespace Tetris
