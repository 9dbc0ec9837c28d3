#pragma once
// Which keyed moments a step of play passed over. A step goes from `from`
// (exclusive; negative before the first step, so moments at 0 count) to
// `to` (inclusive), in seconds of play; a looping clip repeats every
// `length` seconds. Every moment is reported once per pass, in time order,
// and the end of each loop (or of a non-looping clip) after the moments at
// that same time and before those at the start of the next loop.
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

// timeOf(i) is the moment of item i of n (sorted); onItem(i) and onEnd() are called.
template <class TimeOf, class OnItem, class OnEnd>
void WalkWindow(double from, double to, double length, bool loop, size_t n, TimeOf timeOf, OnItem onItem, OnEnd onEnd) {
  if (to <= from) return;
  if (!loop || length <= 0) {
    for (size_t i = 0; i < n; ++i) {
      double t = timeOf(i);
      if (t > from && t <= to && t <= std::max(length, 0.0)) onItem(i);
    }
    if (length >= 0 && from < length && length <= to) onEnd();
    return;
  }
  // Loops beyond this many in one step are not replayed one by one.
  constexpr double kMaxLoops = 256;
  double first = from < 0 ? 0 : std::floor(from / length);
  double last = std::min(std::floor(to / length), first + kMaxLoops);
  for (double k = first; k <= last; ++k) {
    double base = k * length;
    for (size_t i = 0; i < n; ++i) {
      double local = timeOf(i);
      double t = base + local;
      if (t > from && t <= to && local <= length) onItem(i);
    }
    double end = base + length;
    if (end > from && end <= to) onEnd();
  }
}

}  // namespace engine
