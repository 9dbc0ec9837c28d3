#pragma once
// A body under physics. The colliders on its object and below it (down to the
// next Rigidbody2D) are its shapes. Dynamic bodies are moved by the simulation
// and written back to their transform after each step; kinematic bodies move
// by their velocity or MovePosition; static ones stay put. A transform moved by
// code teleports its body before the next step.
//
// Mass is `mass` (1 by default) spread like the colliders' densities, unless
// useAutoMass takes it from the densities. Angles are degrees, angular
// velocity is degrees per second. Disabling the component, clearing
// `simulated` or deactivating the object takes the body, with its colliders,
// out of the world until it is enabled again.
//
// Frozen position axes are held by zeroing that velocity component before the
// step and putting the coordinate back after it (teleports and SetPosition set
// the held value). Freezing rotation uses Box2D's fixed rotation.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactReceivers.h"

namespace engine {

namespace physics {
class ContactTracker;
class PhysicsWorld;
struct PhysicsBody;
}  // namespace physics

class Collider2D;
class SpringJoint2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

enum class RigidbodyConstraints2D : uint32_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D c) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(c)) == static_cast<uint32_t>(c);
}

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other);  // settings only; the copy starts at rest
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float mass() const;
  void SetMass(float mass);  // also turns useAutoMass off
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool automatic);
  float linearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  float drag() const { return linearDamping_; }
  void SetDrag(float damping) { SetLinearDamping(damping); }
  float angularDamping() const { return angularDamping_; }
  void SetAngularDamping(float damping);
  float angularDrag() const { return angularDamping_; }
  void SetAngularDrag(float damping) { SetAngularDamping(damping); }
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  // Continuous collision against other moving bodies (always on against static ones).
  bool continuousCollision() const { return bullet_; }
  void SetContinuousCollision(bool on);
  bool sleepingAllowed() const { return sleepingAllowed_; }
  void SetSleepingAllowed(bool allowed);

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  Vector2 linearVelocity() const { return velocity(); }
  void SetLinearVelocity(Vector2 v) { SetVelocity(v); }
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // The body's placement; setting it teleports the body and its transform.
  Vector2 position() const;
  void SetPosition(Vector2 p);
  float rotation() const;
  void SetRotation(float degrees);
  Vector2 worldCenterOfMass() const;
  Vector2 GetPointVelocity(Vector2 worldPoint) const;

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddImpulse(Vector2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves through the next step: the velocity is set so the body arrives there
  // in one step (collisions still apply to dynamic bodies), then restored.
  void MovePosition(Vector2 p);
  void MoveRotation(float degrees);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();
  int attachedColliderCount() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class SpringJoint2D;
  friend class physics::PhysicsWorld;
  friend class physics::ContactTracker;

  physics::PhysicsBody& EnsureBody();
  void CreateBody();
  // Destroys the body and returns the colliders that were on it.
  std::vector<Handle<Collider2D>> ReleaseBody();
  // Rebuilds the body in the world of the scene its object is in now.
  void MoveToSceneWorld();
  void ForgetBody();  // the world is gone
  void ApplyMass();
  void ApplyEnabled();
  void ClaimColliders();
  void UpdateStepWork();
  void PreStep(float dt);
  void PostStep();
  void Teleported(Vector2 p);

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  bool bullet_ = false;
  bool sleepingAllowed_ = true;
  float gravityScale_ = 1;
  float mass_ = 1;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;

  // Runtime state (not copied).
  physics::PhysicsBody* body_ = nullptr;  // owned by its world, which clears this when it goes
  bool inWorld_ = false;                  // between OnEnable and OnDisable
  Vector2 pendingVelocity_;
  float pendingAngularVelocity_ = 0;  // radians per second
  Vector2 heldPosition_;              // coordinates kept on frozen axes
  Vector2 moveTarget_;
  float rotationTarget_ = 0;  // radians
  bool moveRequested_ = false;
  bool rotationRequested_ = false;
  bool moving_ = false;
  bool rotating_ = false;
  Vector2 velocityBeforeMove_;
  float angularVelocityBeforeMove_ = 0;
  ContactReceivers receivers_;
};

}  // namespace engine
