/*
 * Keeps a polygon outline together with its convex pieces, handing the pieces to the shape sink
 * and testing points against the outline itself.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/ShapeSink.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D()
    : PolygonCollider2D({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}

// The split reads points_, not the moved-from argument, so points_ must stay declared before
// pieces_.
PolygonCollider2D::PolygonCollider2D(std::vector<Vector2> points)
    : points_(std::move(points)), pieces_(physics::SplitIntoConvex(points_, physics::kMaxPieceVertices)) {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  pieces_ = physics::SplitIntoConvex(points_, physics::kMaxPieceVertices);
  ShapeChanged();
}

void PolygonCollider2D::AddShapes(const Affine2D& toBody, physics::ShapeSink& sink) const {
  // Large enough because the split was given the same vertex limit.
  Vector2 mapped[physics::kMaxPieceVertices];
  for (const auto& piece : pieces_) {
    int n = 0;
    for (Vector2 p : piece) mapped[n++] = toBody.Apply(p + offset());
    sink.AddPolygon(mapped, n);
  }
}

bool PolygonCollider2D::ContainsLocalPoint(Vector2 p) const { return physics::PointInPolygon(points_, p - offset()); }

}  // namespace engine
