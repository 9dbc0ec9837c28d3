#pragma once
// A rectangle of `size` centred on `offset`, turned by `angle` degrees.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 size) : size_(size) {}

  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  float angle() const { return angle_; }
  void SetAngle(float degrees);

 protected:
  void AddShapes(const Affine2D& toBody, physics::ShapeSink& sink) const override;
  bool ContainsLocalPoint(Vector2 p) const override;

 private:
  Vector2 size_{1, 1};
  float angle_ = 0;
};

}  // namespace engine
