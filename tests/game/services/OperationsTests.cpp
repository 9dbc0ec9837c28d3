/*
 * Draws each kind of arithmetic exercise many times from a seeded generator and checks every
 * result against a rule for its operands. The first operands seen are collected per case and
 * compared with the full set expected, so both a stray value and one that is never drawn fail. A
 * separate test fixes the text form of an operation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/services/Operations.h"

using Lumora::Operation;
using Lumora::Operations;

namespace {

struct Case {
  const char* name;
  std::function<Operation()> draw;
  std::function<bool(const Operation&)> valid;
  std::set<int> firstOperands;  // every x the draws must reach
};

TEST(Operations, DrawsStayInTheirRangesAndReachEveryValue) {
  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  const std::vector<Case> cases = {
      {"Addition(1, 9)",
       [] { return Operations::Addition(1, 9); },
       [&](const Operation& o) {
         // A total of 1 cannot be split into two positive parts, so it is expected as 1 + 0. Any
         // larger total leaves both operands at 1 or more.
         return in(o.z, 1, 9) && o.x + o.y == o.z && (o.z == 1 ? o.x == 1 : in(o.x, 1, o.z - 1));
       },
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {"Addition(3, 9, 2, 5)",
       [] { return Operations::Addition(3, 9, 2, 5); },
       [&](const Operation& o) {
         // The first operand stays below both the total and the limit of 5. A total of 3 allows
         // only 2, and a total of 9 allows 2 to 4.
         const int top = std::min(o.z, 5) - 1;
         return in(o.z, 3, 9) && o.x + o.y == o.z && (top < 2 ? o.x == 2 : in(o.x, 2, top));
       },
       {2, 3, 4}},
      {"Substraction(1, 10)",
       [] { return Operations::Substraction(1, 10); },
       [&](const Operation& o) { return in(o.x, 1, 9) && in(o.y, 1, o.x) && o.z == o.x - o.y; },
       {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"Multiplication(2, 6)",
       [] { return Operations::Multiplication(2, 6); },
       [&](const Operation& o) { return in(o.x, 2, 5) && in(o.y, 2, 5) && o.z == o.x * o.y; },
       {2, 3, 4, 5}},
      {"Multiplication(5, 5) gives 5 x 5",
       [] { return Operations::Multiplication(5, 5); },
       [](const Operation& o) { return o == Operation(5, 5, 25); },
       {5}},
      {"Division()",
       [] { return Operations::Division(); },
       [](const Operation& o) {
         // Both operands must occur exactly once in their tables, and multiplying back rules out a
         // division with a remainder.
         return std::count(Operations::divNum.begin(), Operations::divNum.end(), o.x) == 1 &&
                std::count(Operations::divDen.begin(), Operations::divDen.end(), o.y) == 1 && o.z * o.y == o.x;
       },
       {6, 12, 18, 24}},
  };
  // A fixed seed gives the same draws on each run, so a rarely drawn value cannot make the test
  // fail by chance.
  engine::Random::InitState(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
      const Operation o = c.draw();
      ASSERT_TRUE(c.valid(o)) << o.x << " " << o.y << " " << o.z;
      seen.insert(o.x);
    }
    EXPECT_EQ(seen, c.firstOperands);
  }
}

// ToString writes a plus sign for a product too, because the operation holds just three numbers
// and not its kind.
TEST(Operations, ReadsAsASumWhateverTheKind) {
  EXPECT_EQ(Operation(3, 4, 7).ToString(), "3 + 4 = 7");
  EXPECT_EQ(Operation(7, 8, 56).ToString(), "7 + 8 = 56");
  EXPECT_EQ(Operation().ToString(), "0 + 0 = 0");
}

}  // namespace
