/*
 * Filters outlines before they reach Box2D and collects the fixtures made from them. Circles,
 * polygons and lines end in the private Add, which creates the fixture on the body from the shared
 * definition. An outline that fails its checks is dropped without a report, so the output list may
 * gain nothing.
 */
#include "engine/physics/ShapeSink.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ConvexDecomposition.h"

namespace engine::physics {

static_assert(kMaxPieceVertices == b2_maxPolygonVertices);

namespace {

// Box2D asserts on polygons below this area and on points closer than its slop.
constexpr float kMinPolygonArea = 1e-6f;
constexpr float kWeldDistance = b2_linearSlop;
constexpr float kMinCircleRadius = 1e-4f;

}  // namespace

bool MakePolygon(const Vector2* points, int count, b2PolygonShape& out) {
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  b2Vec2 kept[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (!IsFinite(points[i])) return false;
    const b2Vec2 v = ToB2(points[i]);
    bool unique = true;
    // Compares with every point kept so far, not just the previous one, so a repeated closing
    // point is dropped too.
    for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(v, kept[j]) > kWeldDistance * kWeldDistance;
    if (unique) kept[n++] = v;
  }
  if (n < 3) return false;
  float area = 0;
  // Shoelace sum, twice the signed area; the absolute value below lets either winding pass.
  for (int i = 0; i < n; ++i) area += b2Cross(kept[i], kept[(i + 1) % n]);
  if (std::fabs(area) / 2 < kMinPolygonArea) return false;
  out.Set(kept, n);
  return true;
}

bool MakeBox(Vector2 center, Vector2 size, float degrees, b2PolygonShape& out) {
  const Affine2D m = Affine2D::TRS(center, degrees, {1, 1});
  // A negative size counts as its absolute value. A size of (2, 0) puts the corners on two points,
  // so welding leaves two and MakePolygon refuses the box.
  const float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
  const Vector2 corners[4] = {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}), m.Apply({-hx, hy})};
  return MakePolygon(corners, 4, out);
}

void ShapeSink::Add(const b2Shape& shape) {
  def_.shape = &shape;
  // CreateFixture clones the shape, so callers can pass a local one.
  out_.push_back(body_.CreateFixture(&def_));
}

void ShapeSink::AddCircle(Vector2 center, float radius) {
  if (!IsFinite(center) || !std::isfinite(radius) || radius < kMinCircleRadius) return;
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  Add(circle);
}

void ShapeSink::AddPolygon(const Vector2* points, int count) {
  b2PolygonShape polygon;
  if (MakePolygon(points, count, polygon)) Add(polygon);
}

void ShapeSink::AddLine(const std::vector<Vector2>& points) {
  std::vector<b2Vec2> line;
  line.reserve(points.size());
  // Consecutive chain points must lie more than the slop apart.
  const float weld = kWeldDistance * 1.05f;
  for (Vector2 p : points) {
    if (!IsFinite(p)) continue;
    const b2Vec2 v = ToB2(p);
    if (line.empty() || b2DistanceSquared(v, line.back()) > weld * weld) line.push_back(v);
  }
  if (line.size() < 2) return;
  for (int pass = 0; pass < 2; ++pass) {
    // The ghost ends extend the first and last segments straight on: for points (0,0) and (1,0),
    // prev is (-1,0) and next is (2,0).
    const b2Vec2 prev = line[0] + (line[0] - line[1]);
    const b2Vec2 next = line.back() + (line.back() - line[line.size() - 2]);
    b2ChainShape chain;
    chain.CreateChain(line.data(), static_cast<int32>(line.size()), prev, next);
    Add(chain);
    std::reverse(line.begin(), line.end());
  }
}

}  // namespace engine::physics
