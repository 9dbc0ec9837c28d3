/*
 * Finds a solution of a layout with the fewest slides, where a slide of any length counts as one.
 * The search goes breadth first over positions, noting for each how it was first reached, until
 * nothing stands between the hero and the right edge. The way back through those notes gives the
 * slides in order.
 */
#include "game/games/action/RushHour/Solver.h"

#include <deque>
#include <map>
#include <utility>

namespace RushHour {
namespace {

// A position: each vehicle's first cell along its axis, in layout order.
using State = std::vector<int>;

Layout Placed(const Layout& layout, const State& state) {
  Layout placed = layout;
  for (size_t i = 0; i < state.size(); ++i) {
    Vehicle& v = placed.vehicles[i];
    (v.alongX ? v.column : v.row) = state[i];
  }
  return placed;
}

bool WayOutIsFree(const Layout& placed) {
  const Vehicle& hero = *placed.hero();
  for (int c = hero.column + hero.length; c < placed.columns; ++c)
    if (placed.Occupied(c, hero.row)) return false;
  return true;
}

}  // namespace

std::optional<std::vector<Slide>> Solve(const Layout& layout) {
  if (!layout.hero()) return std::nullopt;
  State start;
  for (const Vehicle& v : layout.vehicles) start.push_back(v.alongX ? v.column : v.row);

  // Each reached position, with the position it was reached from and the slide.
  std::map<State, std::pair<State, Slide>> from;
  // The start is its own predecessor, which marks it as reached.
  from[start] = {start, {}};
  std::deque<State> queue{start};
  while (!queue.empty()) {
    const State state = queue.front();
    queue.pop_front();
    const Layout placed = Placed(layout, state);
    if (WayOutIsFree(placed)) {
      const Vehicle& hero = *placed.hero();
      // The closing slide takes the hero to column `columns`, wholly off the board.
      std::vector<Slide> slides{{hero.id, placed.columns, hero.row}};
      for (State s = state; s != start; s = from[s].first) slides.insert(slides.begin(), from[s].second);
      return slides;
    }
    for (size_t i = 0; i < state.size(); ++i) {
      // The vehicle is taken out, or its own cells would block it.
      Layout without = placed;
      without.vehicles.erase(without.vehicles.begin() + static_cast<long>(i));
      const Vehicle& v = placed.vehicles[i];
      for (int step : {-1, 1}) {
        for (int at = state[i] + step;; at += step) {
          const int last = at + v.length - 1;
          const int limit = v.alongX ? placed.columns : placed.rows;
          if (at < 0 || last >= limit) break;
          const int edge = step < 0 ? at : last;  // the cell the slide has just entered
          // Checking the newly entered cell is enough, as the earlier ones were found free on the
          // way.
          if (v.alongX ? without.Occupied(edge, v.row) : without.Occupied(v.column, edge)) break;
          State next = state;
          next[i] = at;
          // A known position is passed over, but the slide goes on, since a farther one may be
          // new.
          if (from.count(next)) continue;
          from[next] = {state, {v.id, v.alongX ? at : v.column, v.alongX ? v.row : at}};
          queue.push_back(next);
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace RushHour
