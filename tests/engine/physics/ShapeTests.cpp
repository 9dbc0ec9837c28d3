// Splitting outlines into convex pieces, and concave polygon colliders.
#include <cmath>

#include "engine/physics/ConvexDecomposition.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace enginetest {
namespace {

using engine::Vector2;
using engine::physics::SplitIntoConvex;

// Shoelace formula. The result is signed: positive for counter-clockwise outlines, negative for
// clockwise ones. The modulo joins the last point to the first, and a unit square gives 1.
float Area(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

// Alternates radius 2.5 and 1, so five points give ten corners 36 degrees apart. Negating the
// angle reverses the winding without changing the shape.
std::vector<Vector2> Star(int points, bool clockwise) {
  std::vector<Vector2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 ? 1.0f : 2.5f;
    const float a = (clockwise ? -1.0f : 1.0f) * engine::kPi * static_cast<float>(i) / static_cast<float>(points);
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

// Corners of a regular polygon on the unit circle, counter-clockwise.
std::vector<Vector2> RoundOutline(int n) {
  std::vector<Vector2> out;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({std::cos(a), std::sin(a)});
  }
  return out;
}

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
  struct Case {
    const char* what;
    std::vector<Vector2> outline;
    size_t minPieces, maxPieces;
  };
  // The 20-gon is already convex and is split only because of the limit of eight corners. It makes
  // 18 triangles and a piece holds at most six, hence at least three pieces.
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"square with repeated and straight points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 2},
      {"20-gon", RoundOutline(20), 3, 6},
      {"star", Star(5, false), 4, 8},
      {"clockwise star", Star(5, true), 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto pieces = SplitIntoConvex(c.outline);
    EXPECT_GE(pieces.size(), c.minPieces);
    EXPECT_LE(pieces.size(), c.maxPieces);
    float total = 0;
    for (const auto& piece : pieces) {
      ASSERT_GE(piece.size(), 3u);
      EXPECT_LE(piece.size(), 8u);
      for (size_t i = 0; i < piece.size(); ++i) {
        const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
        // Cross product of three corners in a row. Being strictly positive, it rejects right turns
        // and also straight runs, so repeated or collinear points must not survive.
        EXPECT_GT((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), 0) << "piece not convex and counter-clockwise";
      }
      total += Area(piece);
    }
    // A clockwise outline has negative area while its pieces are counter-clockwise, hence the
    // fabs. Gaps would make the sum too small and overlaps too large.
    EXPECT_NEAR(total, std::fabs(Area(c.outline)), 1e-4f);
  }
  // Points on one line enclose no area, so there is nothing to split.
  EXPECT_TRUE(SplitIntoConvex({{0, 0}, {1, 1}, {2, 2}}).empty());
  EXPECT_TRUE(SplitIntoConvex({{0, 0}, {1, 0}}).empty());
}

TEST_F(PhysicsTest, ConcavePolygonCollidersKeepTheirHollows) {
  engine::GameObject& cup = Make("Cup", {0, 0});
  auto& shape = cup.AddComponent<engine::PolygonCollider2D>(
      std::vector<Vector2>{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  // One piece for each arm and one for the floor is the least that leaves the hollow open.
  EXPECT_GE(shape.shapeCount(), 3);
  // This point is in the hollow between the arms, and the next one is inside the left arm at the
  // same height.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1.5f, 2}), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.5f, 2}), &shape);
  // Down into the hollow, the ray reaches its floor.
  EXPECT_NEAR(engine::Physics2D::Raycast({1.5f, 5}, {0, -1}).distance, 4, 1e-4f);
  // A ball dropped in rests on that floor.
  engine::GameObject& ball = Ball("Ball", {1.5f, 4});
  Step(80);
  EXPECT_NEAR(Pos(ball).x, 1.5f, 0.01f);
  // The hollow's floor is at y 1, so a ball of radius 0.25 rests with its centre at 1.25.
  EXPECT_NEAR(Pos(ball).y, 1.25f, 0.02f);
}

}  // namespace
}  // namespace enginetest
