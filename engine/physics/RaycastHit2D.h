#pragma once
// One result of a ray or shape cast. It is false when nothing was hit.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Handle<Collider2D> collider;
  Handle<Rigidbody2D> rigidbody;  // the collider's body, null when static
  Vector2 point;                  // where the ray or shape touched, in world space
  Vector2 normal;                 // surface normal at the point, towards the caster
  Vector2 centroid;               // the cast shape's centre when it touched (the point for rays)
  float distance = 0;             // along the direction, from the origin
  float fraction = 0;             // distance over the cast's length

  explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
