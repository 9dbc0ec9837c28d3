/*
 * Draws numbers from one process-wide 64-bit Mersenne Twister, which runs from a fixed seed until
 * InitState reseeds it.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine{20261222u};
  return engine;
}

void Random::InitState(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Widened before subtracting, because b - a can overflow an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  do v = Engine()();
  while (v >= limit);
  return static_cast<int>(a + static_cast<int64_t>(v % span));
}

float Random::Value() {
  // The top 24 bits fit a float exactly, and dividing by their maximum makes both 0 and 1
  // reachable.
  constexpr uint64_t kSteps = (1u << 24) - 1;
  return static_cast<float>(Engine()() >> 40) / static_cast<float>(kSteps);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace engine
