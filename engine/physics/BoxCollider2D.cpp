/*
 * Gives the collider base class a turned rectangle, as polygon corners for the physics body and as
 * a point test in local space. The setters ignore equal values because ShapeChanged rebuilds the
 * fixtures.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/ShapeSink.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::SetAngle(float degrees) {
  if (degrees == angle_) return;
  angle_ = degrees;
  ShapeChanged();
}

void BoxCollider2D::AddShapes(const Affine2D& toBody, physics::ShapeSink& sink) const {
  const Affine2D box = toBody * Affine2D::TRS(offset(), angle_, {1, 1});
  // The sign of the size is dropped: (-2, 4) gives half extents 1 and 2.
  const float hx = std::fabs(size_.x) / 2, hy = std::fabs(size_.y) / 2;
  const Vector2 corners[4] = {box.Apply({-hx, -hy}), box.Apply({hx, -hy}), box.Apply({hx, hy}), box.Apply({-hx, hy})};
  sink.AddPolygon(corners, 4);
}

bool BoxCollider2D::ContainsLocalPoint(Vector2 p) const {
  // Undoing offset and turn leaves an axis-aligned test; edges count as inside.
  const Vector2 q = Affine2D::TRS(offset(), angle_, {1, 1}).Inverse().Apply(p);
  return std::fabs(q.x) <= std::fabs(size_.x) / 2 && std::fabs(q.y) <= std::fabs(size_.y) / 2;
}

}  // namespace engine
