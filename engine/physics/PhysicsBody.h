#pragma once
// One Box2D body and what keeps it in step with its object: the body of a
// Rigidbody2D, or the static body of a collider with no Rigidbody2D above it.
// Owned by its world; the components that use it clear their pointer when it
// goes.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace engine::physics {

class PhysicsWorld;

// The collider a fixture was made for (Box2D keeps it as the fixture's user data).
inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

struct PhysicsBody {
  PhysicsWorld* world = nullptr;
  b2Body* body = nullptr;
  Handle<GameObject> owner;
  Handle<Rigidbody2D> rigidbody;              // null: the body of one collider
  Handle<Collider2D> collider;                // that collider
  std::vector<Handle<Collider2D>> colliders;  // every collider whose shapes are on the body
  int childColliders = 0;                     // of those, how many sit below the owner
  uint64_t syncedVersion = 0;                 // owner transform version the body matches
  b2Vec2 syncedPosition{0, 0};
  float syncedAngle = 0;
  int layer = 0;
  bool stepWork = false;  // frozen axes or a pending move to apply around the step
  size_t index = 0;       // slot in the world's list
};

}  // namespace engine::physics
