#pragma once
// A spring between this object's Rigidbody2D and `connectedBody`, or a world
// point when there is none: Box2D's distance joint made soft, with stiffness
// and damping worked out from `frequency` (Hz) and `dampingRatio` for the two
// bodies' masses (a frequency of 0 makes it rigid).
//
// `anchor` is in the body's frame, `connectedAnchor` in the connected body's
// frame, or in world space without a connected body. With
// autoConfigureDistance the rest length is the anchors' distance when the
// component is enabled. Disabling the component removes the joint, enabling it
// makes a new one. When the connected body is destroyed the spring lets go
// (it does not fall back to a world point). A joint pulled harder than `breakForce` breaks: it is
// removed and the component destroyed.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Joint;

namespace engine {

namespace physics {
class PhysicsWorld;
}

class PhysicsSystem;
class Rigidbody2D;

class SpringJoint2D : public Component {
 public:
  SpringJoint2D() = default;
  SpringJoint2D(const SpringJoint2D& other);  // settings only
  ~SpringJoint2D() override;

  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 anchor);
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector2 anchor);
  float distance() const { return distance_; }
  void SetDistance(float distance);  // also turns autoConfigureDistance off
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool automatic);
  float frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float ratio);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float force) { breakForce_ = force; }
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool collide);

  // Whether the joint is in the world now (both bodies exist in one world).
  bool isConnected() const { return joint_ != nullptr; }
  // Force the joint applied in the last step.
  Vector2 reactionForce() const;

  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  friend class physics::PhysicsWorld;

  void Connect(bool configure);
  void Disconnect();
  void Reconnect();
  void ForgetJoint() { joint_ = nullptr; }
  void BeforeStep();
  void AfterStep(float dt);
  void ApplySpring();

  Handle<Rigidbody2D> connectedBody_;
  bool connectedToBody_ = false;  // false: to a world point
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  float distance_ = 1;
  bool autoConfigureDistance_ = true;
  float frequency_ = 1;
  float dampingRatio_ = 0;
  float breakForce_ = std::numeric_limits<float>::infinity();
  bool enableCollision_ = false;

  b2Joint* joint_ = nullptr;  // owned by the world, which clears this when it goes
  physics::PhysicsWorld* world_ = nullptr;
  float lastDt_ = 0.02f;
};

}  // namespace engine
