#pragma once
// The triangle wave the race's moving parts follow: it rises evenly from 0 to
// `length` as t goes from 0 to `length`, falls back to 0 at 2 x `length`, and
// repeats.
#include <cmath>

namespace DinoRace {

inline float TriangleWave(float t, float length) {
  if (length <= 0) return 0;
  float r = std::fmod(t, 2 * length);
  if (r < 0) r += 2 * length;
  return r <= length ? r : 2 * length - r;
}

}  // namespace DinoRace
