/*
 * Draws random arithmetic questions. Additions draw the result first and split it, which keeps the
 * sum in its range; the other kinds draw the operands and compute the result.
 */
#include "game/services/Operations.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

using engine::Random;

namespace Lumora {

std::string Operation::ToString() const {
  return std::to_string(x) + " + " + std::to_string(y) + " = " + std::to_string(z);
}

Operation Operations::Addition(int minResult, int maxResult) {
  const int z = Random::Range(minResult, maxResult + 1);
  // With minResult 5 and z 8, x is 5 to 7 and y 3 to 1; when z is 5 the range is empty, so x is 5
  // and y 0.
  const int x = Random::Range(minResult, z);
  return {x, z - x, z};
}

Operation Operations::Addition(int minResult, int maxResult, int minSumand, int maxSumand) {
  const int z = Random::Range(minResult, maxResult + 1);
  const int x = Random::Range(minSumand, std::min(z, maxSumand));
  return {x, z - x, z};
}

Operation Operations::Substraction(int minOperand, int maxOperand) {
  int x = Random::Range(minOperand, maxOperand);
  int y = Random::Range(minOperand, maxOperand);
  // Keeps the difference from going negative: 3 and 7 become 7 - 3 = 4.
  if (x < y) std::swap(x, y);
  return {x, y, x - y};
}

Operation Operations::Multiplication(int minOperand, int maxOperand) {
  // Bounds given the wrong way round mean the same range.
  if (minOperand > maxOperand) std::swap(minOperand, maxOperand);
  const int x = Random::Range(minOperand, maxOperand);
  const int y = Random::Range(minOperand, maxOperand);
  return {x, y, x * y};
}

Operation Operations::Division() {
  const int x = divNum[static_cast<size_t>(Random::Range(0, static_cast<int>(divNum.size())))];
  const int y = divDen[static_cast<size_t>(Random::Range(0, static_cast<int>(divDen.size())))];
  // Exact only while every divisor divides every dividend; new list entries must keep that.
  return {x, y, x / y};
}

}  // namespace Lumora
