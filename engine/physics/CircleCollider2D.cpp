/*
 * Gives the collider base class a circle whose radius follows the larger scale of the transform,
 * both for the fixture and for hit-testing.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

// With a = 2, b = 0, c = 0 and d = 3 the result is 3.
float LargerScale(const Affine2D& m) {
  return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

}  // namespace

void CircleCollider2D::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::AddShapes(const Affine2D& toBody, physics::ShapeSink& sink) const {
  sink.AddCircle(toBody.Apply(offset()), std::fabs(radius_) * LargerScale(toBody));
}

bool CircleCollider2D::ContainsLocalPoint(Vector2 p) const { return (p - offset()).Length() <= std::fabs(radius_); }

// Tests in world space, because the base version maps the point into local space, where a
// non-uniform scale would make the circle an ellipse that no longer matches its fixture.
bool CircleCollider2D::HitTest(Vector2 worldPoint) const {
  if (!attached()) return false;
  const Affine2D& world = transform().localToWorldMatrix();
  const float r = std::fabs(radius_) * LargerScale(world);
  return (worldPoint - world.Apply(offset())).SqrLength() <= r * r;
}

}  // namespace engine
