#pragma once
// A polygon from a list of points (either winding, concave allowed), shifted by
// `offset`. Concave outlines and outlines of more than eight points are split
// into convex pieces of at most eight.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  explicit PolygonCollider2D(std::vector<Vector2> points);

  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);
  // Convex pieces the outline was split into (collider space, before offset).
  const std::vector<std::vector<Vector2>>& pieces() const { return pieces_; }

 protected:
  void AddShapes(const Affine2D& toBody, physics::ShapeSink& sink) const override;
  bool ContainsLocalPoint(Vector2 p) const override;

 private:
  std::vector<Vector2> points_;
  std::vector<std::vector<Vector2>> pieces_;
};

}  // namespace engine
