/*
 * Keeps one Box2D distance joint in step with the component's settings. Enabling tries to connect
 * at once, and BeforeStep tries again while there is no joint, so a spring can wait for its
 * bodies. A null joint_ means unconnected, and world_ is used only while joint_ is set. Anchor and
 * collision changes remake the joint, while frequency, damping and distance are applied to the
 * live one.
 */
#include "engine/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSink.h"

namespace engine {

using physics::FromB2;
using physics::ToB2;

// joint_, world_ and lastDt_ keep their defaults, so a copy never destroys the joint of its
// source.
SpringJoint2D::SpringJoint2D(const SpringJoint2D& o)
    : Component(o),
      connectedBody_(o.connectedBody_),
      connectedToBody_(o.connectedToBody_),
      anchor_(o.anchor_),
      connectedAnchor_(o.connectedAnchor_),
      distance_(o.distance_),
      autoConfigureDistance_(o.autoConfigureDistance_),
      frequency_(o.frequency_),
      dampingRatio_(o.dampingRatio_),
      breakForce_(o.breakForce_),
      enableCollision_(o.enableCollision_) {}

SpringJoint2D::~SpringJoint2D() { Disconnect(); }

void SpringJoint2D::OnCloned(const CloneMap& map) { map.Remap(connectedBody_); }

void SpringJoint2D::OnEnable() {
  PhysicsSystem::Get().AddJoint(*this);
  Connect(true);
}

void SpringJoint2D::OnDisable() { Disconnect(); }

// With `configure`, an automatic distance is measured anew from the anchors; Reconnect passes
// false so the current length survives. Returning without a joint is normal, as BeforeStep tries
// again.
void SpringJoint2D::Connect(bool configure) {
  if (joint_ || !isActiveAndEnabled()) return;
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  if (!own) return;
  physics::PhysicsBody& a = own->EnsureBody();
  b2Body* other = nullptr;
  if (connectedToBody_ && !connectedBody_) return;  // its body is gone: the spring has let go
  if (Rigidbody2D* connected = connectedBody_.get()) {
    if (!connected->attached() || connected->pendingDestroyOrRemoved()) return;
    physics::PhysicsBody& b = connected->EnsureBody();
    if (b.world != a.world) return;  // waits until both bodies share a scene
    other = b.body;
  } else {
    other = &a.world->Ground();
  }
  // Box2D does not allow a joint from a body to itself.
  if (other == a.body) return;
  b2DistanceJointDef def;
  def.bodyA = a.body;
  def.bodyB = other;
  def.localAnchorA = ToB2(anchor_);
  def.localAnchorB = ToB2(connectedAnchor_);
  def.collideConnected = enableCollision_;
  if (configure && autoConfigureDistance_) {
    const b2Vec2 pa = a.body->GetWorldPoint(def.localAnchorA);
    const b2Vec2 pb = other->GetWorldPoint(def.localAnchorB);
    distance_ = b2Distance(pa, pb);
  }
  def.length = std::max(distance_, b2_linearSlop);
  def.minLength = 0;
  def.maxLength = b2_maxFloat;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  world_ = a.world;
  joint_ = world_->world().CreateJoint(&def);
  ApplySpring();
}

void SpringJoint2D::Disconnect() {
  if (!joint_) return;
  world_->world().DestroyJoint(joint_);
  joint_ = nullptr;
}

// Box2D cannot move a joint's anchors: settings that change them remake the
// joint, keeping its length.
void SpringJoint2D::Reconnect() {
  if (!joint_) return;
  Disconnect();
  Connect(false);
}

void SpringJoint2D::ApplySpring() {
  auto* joint = static_cast<b2DistanceJoint*>(joint_);
  if (!joint) return;
  float stiffness = 0, damping = 0;
  if (frequency_ > 0)
    b2LinearStiffness(stiffness, damping, frequency_, std::max(0.0f, dampingRatio_), joint->GetBodyA(),
                      joint->GetBodyB());
  joint->SetStiffness(stiffness);
  joint->SetDamping(damping);
}

void SpringJoint2D::BeforeStep() {
  if (!isActiveAndEnabled()) return;
  if (!joint_)
    Connect(true);
  else
    ApplySpring();  // the bodies' masses may have changed
}

void SpringJoint2D::AfterStep(float dt) {
  lastDt_ = dt;
  if (!joint_ || !std::isfinite(breakForce_)) return;
  // Box2D turns the step's impulse into a force by the inverse step time: 0.2 over 0.02 s is 10.
  if (joint_->GetReactionForce(1.0f / dt).Length() <= breakForce_) return;
  // Removed here so the pull ends now, whenever Destroy takes effect.
  Disconnect();
  Log::Info("SpringJoint2D on '" + name() + "' broke");
  Destroy(this);
}

Vector2 SpringJoint2D::reactionForce() const {
  return joint_ ? FromB2(joint_->GetReactionForce(1.0f / lastDt_)) : Vector2{};
}

// A live joint is remade at its current length; without one, a fresh connection may measure the
// distance. Null means a world point, which connectedToBody_ tells apart from a body that was
// destroyed.
void SpringJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = Handle<Rigidbody2D>(body);
  connectedToBody_ = body != nullptr;
  if (joint_)
    Reconnect();
  else
    Connect(true);
}

void SpringJoint2D::SetAnchor(Vector2 anchor) {
  if (!physics::IsFinite(anchor)) return;
  anchor_ = anchor;
  Reconnect();
}

void SpringJoint2D::SetConnectedAnchor(Vector2 anchor) {
  if (!physics::IsFinite(anchor)) return;
  connectedAnchor_ = anchor;
  Reconnect();
}

void SpringJoint2D::SetDistance(float distance) {
  if (!std::isfinite(distance)) return;
  distance_ = std::max(0.0f, distance);
  // Left on, the next fresh connection would measure over the value just set.
  autoConfigureDistance_ = false;
  if (auto* joint = static_cast<b2DistanceJoint*>(joint_)) joint->SetLength(std::max(distance_, b2_linearSlop));
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) { autoConfigureDistance_ = automatic; }

void SpringJoint2D::SetFrequency(float hertz) {
  if (!std::isfinite(hertz)) return;
  frequency_ = hertz;
  ApplySpring();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
  if (!std::isfinite(ratio)) return;
  dampingRatio_ = ratio;
  ApplySpring();
}

void SpringJoint2D::SetEnableCollision(bool collide) {
  enableCollision_ = collide;
  Reconnect();
}

}  // namespace engine
