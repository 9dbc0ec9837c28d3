/*
 * Hands its stored points to the shape sink as one open line in the body's frame.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::AddShapes(const Affine2D& toBody, physics::ShapeSink& sink) const {
  std::vector<Vector2> mapped;
  mapped.reserve(points_.size());
  // The offset is added before the transform, so it turns and scales with the object.
  for (Vector2 p : points_) mapped.push_back(toBody.Apply(p + offset()));
  sink.AddLine(mapped);
}

}  // namespace engine
