#pragma once
// Breadth-first search over the positions of a layout's vehicles: the fewest
// slides (one vehicle, any number of cells along its axis) that open the way
// out, the last being the hero's vehicle driving out.
#include <optional>
#include <vector>

#include "game/games/action/RushHour/Layout.h"

namespace RushHour {

struct Slide {
  char id = '?';
  int column = 0;  // where the vehicle's first cell ends; the hero's last slide ends at `columns`
  int row = 0;
};

// Null when no sequence of slides frees the way out.
std::optional<std::vector<Slide>> Solve(const Layout& layout);

}  // namespace RushHour
