#pragma once
// The one seedable generator. Integer ranges exclude the upper bound (and give
// `a` when b <= a); float ranges include both ends. The draws are our own
// arithmetic on a fixed engine, so a seed gives the same sequence everywhere.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  static int Range(int a, int b);
  static float Range(float a, float b);
  static float Value();  // [0, 1]

 private:
  static std::mt19937_64& Engine();
};

}  // namespace engine
