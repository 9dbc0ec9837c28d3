/*
 * Moves the swept shape forward in steps, asking Box2D for the gap to the target each time, until
 * the gap is small enough to count as touching. Motion away, a step beyond the full translation or
 * running out of iterations is a miss and leaves `out` untouched.
 */
#include "engine/physics/ShapeCast.h"

namespace engine::physics {

bool CastShape(const b2Shape& shape, const b2Transform& start, b2Vec2 translation, const b2Shape& target,
               int32 targetChild, const b2Transform& targetTransform, CastContact& out) {
  constexpr float kGap = 0.5f * b2_linearSlop;  // stop this far short of touching
  constexpr float kTolerance = 0.25f * b2_linearSlop;
  constexpr int kMaxIterations = 32;

  b2DistanceInput input;
  input.proxyA.Set(&target, targetChild);
  input.proxyB.Set(&shape, 0);
  input.transformA = targetTransform;
  input.transformB = start;
  input.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;

  float t = 0;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    input.transformB.p = start.p + t * translation;
    b2DistanceOutput d;
    b2Distance(&d, &cache, &input);
    if (d.distance <= 0) {
      out.fraction = t;
      out.point = d.pointA;
      out.normal.SetZero();
      out.startedInside = iteration == 0;
      return true;
    }
    b2Vec2 n = d.pointB - d.pointA;
    if (n.Normalize() < b2_epsilon) return false;
    if (d.distance < kGap + kTolerance) {
      out.fraction = t;
      out.point = d.pointA;
      out.normal = n;
      out.startedInside = false;
      return true;
    }
    const float closing = -b2Dot(n, translation);
    if (closing <= b2_epsilon) return false;  // moving apart or alongside
    // Closing is the approach per unit of t: a distance of 1 with closing 4 adds just under 0.25.
    // Aiming at kGap instead of 0 keeps the shapes apart, so the normal stays defined.
    t += (d.distance - kGap) / closing;
    if (t > 1) return false;
  }
  return false;
}

}  // namespace engine::physics
