#pragma once
// The puzzles the game draws from: the layouts file (data/rushhour_layouts.json)
// read into layouts, with the start layout and the pools by difficulty. The
// settings may name other layouts of the file for the start
// (rushhour.startLevel) and the easy pool (rushhour.easyLevels).
#include <string>
#include <vector>

#include "game/games/action/RushHour/Layout.h"

namespace RushHour {

struct LayoutBook {
  static constexpr const char* kFile = "data/rushhour_layouts.json";

  Layout start;
  std::vector<Layout> easy, medium, hard;

  // Every layout of the file, in the order of their names.
  static std::vector<Layout> ReadAll(const std::string& file = kFile);
  // The book the game plays. Throws LayoutError for a malformed layout, a
  // pool naming a layout the file lacks, or an easy pool (the one the game
  // uses) of fewer than two layouts: the game draws a layout different from
  // the last one, which one layout cannot give.
  static LayoutBook Read(const std::string& file = kFile);
};

}  // namespace RushHour
