#pragma once
// What a solid contact callback is told: the other collider and body, where the
// two touch and how fast they met.
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vector2 point;         // world position
  Vector2 normal;        // unit; points from the other collider towards this one
  float separation = 0;  // negative while the shapes overlap
};

struct Collision2D {
  Handle<Collider2D> collider;         // the other collider
  Handle<Collider2D> otherCollider;    // this side's collider
  Handle<Rigidbody2D> rigidbody;       // the other collider's body; null when it is static
  Handle<Rigidbody2D> otherRigidbody;  // this side's body
  Handle<GameObject> gameObject;       // the other body's object (the collider's own object when static)
  Vector2 relativeVelocity;            // velocity of the other body minus this one's, as they met
  std::array<ContactPoint2D, 2> contacts{};
  int contactCount = 0;  // none on exit

  Vector2 normal() const { return contactCount > 0 ? contacts[0].normal : Vector2{}; }
  const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
