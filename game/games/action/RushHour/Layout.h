#pragma once
// One traffic-jam puzzle as data: a board of columns x rows cells, the exit on
// the right edge of one row, and vehicles two or three cells long, each
// sliding along its own axis. The hero's vehicle lies in the exit row and is
// the only one there that slides along it.
//
// A layout is written as one string per row, top row first: '.' is an empty
// cell, 'R' the hero's vehicle, any other letter one vehicle ("..AA.." is a
// car across the middle of a row).
#include <stdexcept>
#include <string>
#include <vector>

namespace RushHour {

struct Vehicle {
  char id = '?';
  int column = 0;  // its leftmost (along x) or top (along y) cell
  int row = 0;
  int length = 2;
  bool alongX = true;
  bool hero = false;
};

struct Layout {
  std::string name;
  int columns = 6;
  int rows = 5;
  int exitRow = 2;
  std::vector<Vehicle> vehicles;

  const Vehicle* hero() const;
  // Whether a vehicle covers the cell.
  bool Occupied(int column, int row) const;
};

// Malformed layout data: names the layout and what is wrong with it.
struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the rows of a layout. Throws LayoutError for rows of the wrong size, a
// vehicle that is not one straight line of two or three cells, no hero or a
// hero that is not across the exit row, and another vehicle along the exit
// row (it could leave through the exit).
Layout ParseLayout(const std::string& name, const std::vector<std::string>& rows, int exitRow);

}  // namespace RushHour
