#pragma once
// An open line through a list of points, shifted by `offset`. It collides on
// both sides and has no inside (point overlaps and touches never hit it).
// SetPoints rebuilds it at run time; bodies resting on it stay in contact.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D();
  explicit EdgeCollider2D(std::vector<Vector2> points) : points_(std::move(points)) {}

  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);
  int pointCount() const { return static_cast<int>(points_.size()); }
  int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

 protected:
  void AddShapes(const Affine2D& toBody, physics::ShapeSink& sink) const override;
  bool ContainsLocalPoint(Vector2) const override { return false; }

 private:
  std::vector<Vector2> points_;
};

}  // namespace engine
