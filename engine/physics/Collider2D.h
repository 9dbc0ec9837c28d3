#pragma once
// Base of the collision shapes. A collider's shapes belong to the body of the
// nearest Rigidbody2D on its object or above it; without one the collider is
// a static body of its own. Shapes follow the collider's transform, lossy
// scale included. The collider's object gives contacts and queries their tag
// and layer.
//
// Colliders are also world-space touch targets: HitTest is "the point is
// inside the shape" (edges have no inside), whether or not it is a trigger.
// hitOrder comes from the hit-order rule when one is set (the drawing side can
// map sorting layers onto it); otherwise it is -z in thousandths, so nearer
// objects (lower z) are on top, and equal orders fall back to scene order.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Hittable.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactReceivers.h"

class b2Fixture;

namespace engine {

namespace physics {
class ContactTracker;
class PhysicsWorld;
class ShapeSink;
struct PhysicsBody;
}  // namespace physics

class Rigidbody2D;

class Collider2D : public Component, public Hittable {
 public:
  ~Collider2D() override;

  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  // Used for mass only when the body's useAutoMass is on; triggers add no mass.
  float density() const { return density_; }
  void SetDensity(float density);

  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the shapes (empty at the object when it has none).
  Rect bounds() const;
  int shapeCount() const { return static_cast<int>(fixtures_.size()); }
  // Point inside one of the simulated shapes.
  bool OverlapPoint(Vector2 worldPoint) const;
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(uint32_t layerMask = 0xffffffffu) const;

  // Hittable.
  Space hitSpace() const override { return Space::World; }
  bool HitTest(Vector2 worldPoint) const override;
  int64_t hitOrder() const override;
  bool hitEnabled() const override { return isActiveAndEnabled(); }
  using HitOrderRule = std::function<std::optional<int64_t>(const Collider2D&)>;
  static void SetHitOrderRule(HitOrderRule rule);

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other);  // settings only

  // Adds the Box2D shapes; `toBody` maps collider space (the object's local
  // space) into the body's frame.
  virtual void AddShapes(const Affine2D& toBody, physics::ShapeSink& sink) const = 0;
  // Whether a point in collider space lies inside the shape.
  virtual bool ContainsLocalPoint(Vector2 p) const = 0;
  // Shape settings changed: rebuild the shapes. Contacts that still touch
  // afterwards carry on without exit and enter.
  void ShapeChanged();

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class Rigidbody2D;
  friend class physics::ContactTracker;
  friend class physics::PhysicsWorld;

  Rigidbody2D* FindRigidbody() const;
  void Attach();
  void Detach();
  // Drops the shapes, contacts and the body's record of this collider; the body itself stays.
  physics::PhysicsBody* LeaveBody();
  void ReleaseFromBody();  // the body is going: drop the shapes
  void ForgetBody();       // the world is gone
  void CreateShapes();
  void DropShapes();
  void Rebuild(bool keepContacts);
  Affine2D ComputeToBody() const;
  // Per-step check of a collider below its body's object, or of a collider
  // that is a body of its own: moved, rescaled or reparented since last seen.
  // Returns false when the collider must look for its body again.
  bool CheckPlacement();
  void RefilterShapes();
  void ApplyMaterial();
  bool onBodyObject() const;

  Vector2 offset_;
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;

  // Runtime state (not copied).
  physics::PhysicsBody* body_ = nullptr;  // owned by its world, which clears this when it goes
  bool ownsBody_ = false;
  bool childOfBody_ = false;  // on an object below the body's object
  std::vector<b2Fixture*> fixtures_;
  Affine2D shapeMatrix_{};
  uint64_t placementVersion_ = 0;
  Transform* placementParent_ = nullptr;
  int layer_ = 0;
  std::vector<uint32_t> pairIds_;  // contact pairs this collider is in
  ContactReceivers receivers_;
};

}  // namespace engine
