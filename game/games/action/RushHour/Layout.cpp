/*
 * Turns the text rows of a layout into vehicles on a board and tells which cells they cover.
 * Parsing gathers the cells of each letter, takes the first in reading order as the vehicle's
 * place and the second as its direction, then checks that all of them follow in line. A broken
 * rule ends in a LayoutError, so a returned layout has a hero lying along its exit row.
 */
#include "game/games/action/RushHour/Layout.h"

#include <algorithm>
#include <map>
#include <utility>

namespace RushHour {

// The pointer leads into `vehicles`, so it holds only until that vector is changed or destroyed.
const Vehicle* Layout::hero() const {
  for (const Vehicle& v : vehicles)
    if (v.hero) return &v;
  return nullptr;
}

bool Layout::Occupied(int column, int row) const {
  for (const Vehicle& v : vehicles) {
    const int c0 = v.column, r0 = v.row;
    // Both ends are inclusive: a vehicle of length 3 along y at column 2, row 1 covers rows 1 to 3
    // of column 2.
    const int c1 = v.alongX ? c0 + v.length - 1 : c0, r1 = v.alongX ? r0 : r0 + v.length - 1;
    if (column >= c0 && column <= c1 && row >= r0 && row <= r1) return true;
  }
  return false;
}

Layout ParseLayout(const std::string& name, const std::vector<std::string>& rows, int exitRow) {
  auto fail = [&name](const std::string& what) { throw LayoutError("layout '" + name + "': " + what); };
  if (rows.empty()) fail("no rows");
  Layout layout;
  layout.name = name;
  layout.rows = static_cast<int>(rows.size());
  layout.columns = static_cast<int>(rows.front().size());
  layout.exitRow = exitRow;
  if (exitRow < 0 || exitRow >= layout.rows) fail("the exit row " + std::to_string(exitRow) + " is off the board");

  // The map is ordered by letter, so the vehicles come out in letter order wherever they stand on
  // the board.
  std::map<char, std::vector<std::pair<int, int>>> cells;  // letter -> (column, row)
  for (int r = 0; r < layout.rows; ++r) {
    const std::string& row = rows[static_cast<size_t>(r)];
    if (static_cast<int>(row.size()) != layout.columns)
      fail("row " + std::to_string(r) + " has " + std::to_string(row.size()) + " cells, not " +
           std::to_string(layout.columns));
    for (int c = 0; c < layout.columns; ++c)
      if (row[static_cast<size_t>(c)] != '.') cells[row[static_cast<size_t>(c)]].push_back({c, r});
  }

  for (auto& [id, at] : cells) {
    std::sort(at.begin(), at.end(),
              [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    Vehicle v;
    v.id = id;
    v.hero = id == 'R';
    v.column = at.front().first;
    v.row = at.front().second;
    v.length = static_cast<int>(at.size());
    v.alongX = v.length > 1 && at[1].second == v.row;
    const std::string what = std::string("vehicle '") + id + "'";
    if (v.length < 2 || v.length > 3) fail(what + " is " + std::to_string(v.length) + " cells long");
    for (int i = 0; i < v.length; ++i) {
      const auto [c, r] = at[static_cast<size_t>(i)];
      // The i-th cell must lie i steps from the first, so a gap ("A.A") fails here as a bend does.
      if (c != (v.alongX ? v.column + i : v.column) || r != (v.alongX ? v.row : v.row + i))
        fail(what + " is not one straight line of cells");
    }
    if (v.alongX && v.row == exitRow && !v.hero) fail(what + " lies along the exit row and could drive out");
    layout.vehicles.push_back(v);
  }
  const Vehicle* hero = layout.hero();
  if (!hero) fail("no hero's vehicle 'R'");
  if (!hero->alongX || hero->row != exitRow) fail("the hero's vehicle must lie along the exit row");
  return layout;
}

}  // namespace RushHour
