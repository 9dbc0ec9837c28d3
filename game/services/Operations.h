#pragma once
// Random arithmetic questions, shared by the arithmetic game and the
// parental gate. Integer draws are from [a, b) (a when b <= a), as
// engine::Random gives them.
#include <string>
#include <vector>

namespace Lumora {

struct Operation {
  int x = 0;  // operands
  int y = 0;
  int z = 0;  // result

  Operation() = default;
  Operation(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
  // "x + y = z" whatever the kind of question, as the logs have always shown it.
  std::string ToString() const;
  bool operator==(const Operation&) const = default;
};

class Operations {
 public:
  // Dividends and divisors of the division questions: every pair divides whole.
  static inline const std::vector<int> divNum{6, 12, 18, 24};
  static inline const std::vector<int> divDen{2, 3, 6};

  // z from [minResult, maxResult + 1), x from [minResult, z), y = z - x.
  static Operation Addition(int minResult, int maxResult);
  // z from [minResult, maxResult + 1), x from [minSumand, min(z, maxSumand)), y = z - x.
  static Operation Addition(int minResult, int maxResult, int minSumand, int maxSumand);
  // x and y from [minOperand, maxOperand), the larger first, z = x - y.
  static Operation Substraction(int minOperand, int maxOperand);
  // x and y from [minOperand, maxOperand), z = x * y; bounds in either order.
  static Operation Multiplication(int minOperand, int maxOperand);
  // x from divNum, y from divDen, z = x / y.
  static Operation Division();
};

}  // namespace Lumora
