#pragma once
// A circle of `radius` around `offset`. Under a non-uniform scale it stays a
// circle, scaled by the larger axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius_(radius) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);

  bool HitTest(Vector2 worldPoint) const override;

 protected:
  void AddShapes(const Affine2D& toBody, physics::ShapeSink& sink) const override;
  bool ContainsLocalPoint(Vector2 p) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
