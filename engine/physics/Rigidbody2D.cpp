/*
 * Gives an object a Box2D body while keeping its settings in the component, so the body can be
 * destroyed and rebuilt in another scene's world. Setters store a value and pass it on if a body
 * exists; velocities set earlier wait in pending fields. The PhysicsWorld owns the record that
 * body_ points to, and ReleaseBody or ForgetBody clears that pointer. Requested moves and frozen
 * axes are handled around the world's step: PreStep turns them into velocities, and PostStep
 * restores the old velocities and corrects the position. Callers use degrees, Box2D and the stored
 * angles radians.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

using physics::FromB2;
using physics::IsFinite;
using physics::ToB2;

// Stays five percent under Box2D's limit so that rounding cannot push a move past it; with the
// default limit of 2 units this is 1.9.
constexpr float kMaxMove = 0.95f * b2_maxTranslation;

b2BodyType ToB2Type(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

// The body, velocities and move requests are left out, because a body record names one rigidbody
// and a copy has to build its own.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      bodyType_(o.bodyType_),
      simulated_(o.simulated_),
      useAutoMass_(o.useAutoMass_),
      bullet_(o.bullet_),
      sleepingAllowed_(o.sleepingAllowed_),
      gravityScale_(o.gravityScale_),
      mass_(o.mass_),
      linearDamping_(o.linearDamping_),
      angularDamping_(o.angularDamping_),
      constraints_(o.constraints_) {}

Rigidbody2D::~Rigidbody2D() { ReleaseBody(); }

// A body left behind in a former scene's world is moved before it is handed out. The second test
// covers first use, as a move already creates the new body.
physics::PhysicsBody& Rigidbody2D::EnsureBody() {
  if (body_ && body_->world->sceneKey() != &gameObject().scene()) MoveToSceneWorld();
  if (!body_) CreateBody();
  return *body_;
}

void Rigidbody2D::CreateBody() {
  Transform& t = transform();
  const Vector3 p = t.position();
  const float angle = t.rotation() * kDeg2Rad;
  b2BodyDef def;
  def.type = ToB2Type(bodyType_);
  // Box2D asserts on invalid positions and angles, so a non-finite value leaves the definition's
  // default of zero.
  if (std::isfinite(p.x) && std::isfinite(p.y)) def.position.Set(p.x, p.y);
  if (std::isfinite(angle)) def.angle = angle;
  // MoveToSceneWorld fills the pending fields from the old body, which is how motion carries over
  // into the new one.
  def.linearVelocity = ToB2(pendingVelocity_);
  def.angularVelocity = pendingAngularVelocity_;
  def.linearDamping = linearDamping_;
  def.angularDamping = angularDamping_;
  def.allowSleep = sleepingAllowed_;
  def.fixedRotation = freezeRotation();
  def.bullet = bullet_;
  def.gravityScale = gravityScale_;
  // A body made before OnEnable starts disabled and takes no part in the step until then.
  def.enabled = simulated_ && inWorld_;
  body_ = &PhysicsSystem::Get().WorldFor(gameObject().scene()).CreateBody(def, gameObject(), this, nullptr);
  heldPosition_ = {def.position.x, def.position.y};
  UpdateStepWork();
}

// Tears the body down and returns its colliders, leaving it to the caller to attach them again and
// to send the waiting events through AfterChange.
std::vector<Handle<Collider2D>> Rigidbody2D::ReleaseBody() {
  if (!body_) return {};
  physics::PhysicsBody& rec = *body_;
  physics::PhysicsWorld& world = *rec.world;
  // The list is taken out of the record first, so nothing the colliders do to the record can
  // disturb the loop below.
  std::vector<Handle<Collider2D>> colliders = std::move(rec.colliders);
  rec.colliders.clear();
  rec.childColliders = 0;
  {
    // Keeps contact events from reaching handlers while the body is half taken apart.
    physics::PhysicsWorld::Hold hold(world);
    for (auto& h : colliders)
      if (Collider2D* c = h.get()) c->ReleaseFromBody();
    world.DestroyBody(rec);
  }
  body_ = nullptr;
  return colliders;
}

// Velocity and sleep state are read first because ReleaseBody frees the body. The old world
// outlives it, so its queued events can still be sent at the end.
void Rigidbody2D::MoveToSceneWorld() {
  if (!body_ || !attached()) return;
  const b2Body* b = body_->body;
  pendingVelocity_ = FromB2(b->GetLinearVelocity());
  pendingAngularVelocity_ = b->GetAngularVelocity();
  const bool awake = b->IsAwake();
  physics::PhysicsWorld& old = *body_->world;
  const std::vector<Handle<Collider2D>> colliders = ReleaseBody();
  CreateBody();
  for (auto& h : colliders)
    if (Collider2D* c = h.get()) c->Attach();
  // A body definition starts awake by default, so one that was asleep is put back once its
  // colliders are on.
  if (!awake) body_->body->SetAwake(false);
  old.AfterChange();
}

// The world is freeing the body itself, so only the pointer is dropped.
void Rigidbody2D::ForgetBody() { body_ = nullptr; }

void Rigidbody2D::OnEnable() {
  // Set before EnsureBody, because a newly created body takes its enabled state from it;
  // ApplyEnabled covers a body that existed already.
  inWorld_ = true;
  physics::PhysicsBody& rec = EnsureBody();
  ApplyEnabled();
  ClaimColliders();
  rec.world->AfterChange();
}

// The body is disabled, not destroyed, so its colliders and velocity are there when the component
// is enabled again.
void Rigidbody2D::OnDisable() {
  inWorld_ = false;
  ApplyEnabled();
  if (body_) body_->world->AfterChange();
}

void Rigidbody2D::OnDestroy() {
  // Remembered here because ReleaseBody clears body_, and the events of the ended contacts still
  // have to be sent.
  physics::PhysicsWorld* world = body_ ? body_->world : nullptr;
  const std::vector<Handle<Collider2D>> colliders = ReleaseBody();
  // Colliders that stay find the next body up, or become bodies of their own.
  for (auto& h : colliders)
    if (Collider2D* c = h.get(); c && c->attached() && !c->gameObject().pendingDestroy()) c->Attach();
  if (world) world->AfterChange();
}

void Rigidbody2D::ApplyEnabled() {
  if (!body_) return;
  const bool on = simulated_ && inWorld_;
  if (body_->body->IsEnabled() != on) body_->body->SetEnabled(on);
}

// Takes over colliders that attached elsewhere before this body was there. One that resolves to
// another rigidbody stays where it is, and one already on this body is not rebuilt.
void Rigidbody2D::ClaimColliders() {
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>()) {
    if (!c->isActiveAndEnabled() || (c->body_ && c->body_ == body_)) continue;
    if (c->FindRigidbody() != this) continue;
    c->Detach();
    c->Attach();
  }
}

void Rigidbody2D::ApplyMass() {
  if (!body_) return;
  b2Body* b = body_->body;
  if (b->GetType() != b2_dynamicBody) return;
  // Recomputes mass from the shapes, which is the whole job for automatic mass and the starting
  // point for scaling otherwise.
  b->ResetMassData();
  if (useAutoMass_) return;
  // Keep the shapes' centre of mass and spread of inertia, scaled to `mass`.
  b2MassData md;
  b->GetMassData(&md);
  // Guards the division below; written as a negation so that NaN leaves here too.
  if (!(md.mass > 0)) return;
  const float scale = mass_ / md.mass;
  const float cc = b2Dot(md.center, md.center);
  const float centralInertia = md.I - md.mass * cc;
  b2MassData scaled;
  scaled.mass = mass_;
  scaled.center = md.center;
  scaled.I = centralInertia > 0 ? centralInertia * scale + mass_ * cc : 0;
  // Box2D asserts that the central inertia it derives is positive.
  if (scaled.I > 0 && !(scaled.I - scaled.mass * cc > 0)) scaled.I = 0;
  b->SetMassData(&scaled);
}

// The world calls PreStep and PostStep only while this flag is set, so it must be refreshed
// whenever one of its terms changes. PreStep leaves it set after taking a request, which lets
// PostStep restore the velocity.
void Rigidbody2D::UpdateStepWork() {
  if (!body_) return;
  body_->stepWork = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX) ||
                    HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY) || moveRequested_ ||
                    rotationRequested_ || moving_ || rotating_;
}

void Rigidbody2D::PreStep(float dt) {
  b2Body* b = body_->body;
  // Requests are dropped, not kept, so a body enabled later does not leap to an old target.
  if (!b->IsEnabled() || b->GetType() == b2_staticBody) {
    moveRequested_ = rotationRequested_ = false;
    UpdateStepWork();
    return;
  }
  if (moveRequested_) {
    moveRequested_ = false;
    const b2Vec2 delta = ToB2(moveTarget_) - b->GetPosition();
    if (delta.LengthSquared() > kMaxMove * kMaxMove) {
      // Box2D caps how far a body travels in one step; farther moves jump.
      b->SetTransform(ToB2(moveTarget_), b->GetAngle());
    } else {
      moving_ = true;
      velocityBeforeMove_ = FromB2(b->GetLinearVelocity());
      // Travelling by velocity lets the body meet what is in its way. A move of 0.5 units with dt
      // 0.02 needs 25 units per second; dt must not be zero.
      b->SetLinearVelocity((1.0f / dt) * delta);
    }
    b->SetAwake(true);
  }
  if (rotationRequested_) {
    rotationRequested_ = false;
    rotating_ = true;
    angularVelocityBeforeMove_ = b->GetAngularVelocity();
    // Takes the shorter way round: from 350 to 10 degrees the raw difference is -340, which folds
    // to a turn of 20.
    const float turn = static_cast<float>(std::remainder(rotationTarget_ - b->GetAngle(), 2 * kPi));
    b->SetAngularVelocity(turn / dt);
    b->SetAwake(true);
  }
  // Comes after the move has set its velocity, so a frozen axis wins over a requested move.
  b2Vec2 v = b->GetLinearVelocity();
  if (HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
  if (HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
  b->SetLinearVelocity(v);
}

void Rigidbody2D::PostStep() {
  b2Body* b = body_->body;
  // The move's velocity was meant for one step; left in place, the body would keep going past its
  // target.
  if (moving_) {
    moving_ = false;
    b->SetLinearVelocity(ToB2(velocityBeforeMove_));
  }
  if (rotating_) {
    rotating_ = false;
    b->SetAngularVelocity(angularVelocityBeforeMove_);
  }
  const bool fx = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
  const bool fy = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
  if ((fx || fy) && b->IsEnabled()) {
    const b2Vec2 p = b->GetPosition();
    // Contacts can push a body along a frozen axis even though it started the step with no
    // velocity there, so the position is put back as well.
    b2Vec2 held = p;
    if (fx) held.x = heldPosition_.x;
    if (fy) held.y = heldPosition_.y;
    if (!(held == p)) b->SetTransform(held, b->GetAngle());
    b2Vec2 v = b->GetLinearVelocity();
    if (fx) v.x = 0;
    if (fy) v.y = 0;
    b->SetLinearVelocity(v);
  }
  UpdateStepWork();
}

void Rigidbody2D::Teleported(Vector2 p) { heldPosition_ = p; }

// Goes through the world to keep its kinematic count right. Box2D recomputes mass from the shapes
// on a type change, so a mass set by hand is applied again.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!body_) return;
  body_->world->SetBodyType(*body_, ToB2Type(type));
  ApplyMass();
  body_->world->AfterChange();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  ApplyEnabled();
  if (body_) body_->world->AfterChange();
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  gravityScale_ = scale;
  if (body_) body_->body->SetGravityScale(scale);
}

// Box2D reports zero mass for static and kinematic bodies, so the stored value is given for those.
float Rigidbody2D::mass() const {
  if (body_ && body_->body->GetType() == b2_dynamicBody) return body_->body->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float mass) {
  // The negated comparison also turns NaN away.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Warning("Rigidbody2D: mass must be positive");
    return;
  }
  mass_ = mass;
  useAutoMass_ = false;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
  useAutoMass_ = automatic;
  ApplyMass();
}

void Rigidbody2D::SetLinearDamping(float damping) {
  if (!std::isfinite(damping)) return;
  linearDamping_ = std::max(0.0f, damping);
  if (body_) body_->body->SetLinearDamping(linearDamping_);
}

void Rigidbody2D::SetAngularDamping(float damping) {
  if (!std::isfinite(damping)) return;
  angularDamping_ = std::max(0.0f, damping);
  if (body_) body_->body->SetAngularDamping(angularDamping_);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints;
  if (!body_) return;
  // Axes are held where the body is now, not where it was when an earlier constraint was set.
  heldPosition_ = FromB2(body_->body->GetPosition());
  // Changing fixed rotation makes Box2D recompute mass from the shapes, which would lose a mass
  // set by hand.
  if (body_->body->IsFixedRotation() != freezeRotation()) {
    body_->body->SetFixedRotation(freezeRotation());
    ApplyMass();
  }
  UpdateStepWork();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Clears the rotation bit and sets it again if wanted, leaving the position bits alone.
  const auto bits =
      static_cast<uint32_t>(constraints_) & ~static_cast<uint32_t>(RigidbodyConstraints2D::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints2D>(
      bits | (freeze ? static_cast<uint32_t>(RigidbodyConstraints2D::FreezeRotation) : 0u)));
}

void Rigidbody2D::SetContinuousCollision(bool on) {
  bullet_ = on;
  if (body_) body_->body->SetBullet(on);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
  sleepingAllowed_ = allowed;
  if (body_) body_->body->SetSleepingAllowed(allowed);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->body->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!IsFinite(v)) return;
  if (body_)
    body_->body->SetLinearVelocity(ToB2(v));
  else
    pendingVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
  return (body_ ? body_->body->GetAngularVelocity() : pendingAngularVelocity_) * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  if (freezeRotation()) degreesPerSecond = 0;  // Box2D would still turn a fixed-rotation body by it
  if (body_)
    body_->body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
  else
    pendingAngularVelocity_ = degreesPerSecond * kDeg2Rad;
}

Vector2 Rigidbody2D::position() const {
  if (body_) return FromB2(body_->body->GetPosition());
  return attached() ? Vector2(transform().position()) : Vector2{};
}

// Moves body and transform together at once, without the travel that MovePosition gives, and makes
// the new place the held one for frozen axes.
void Rigidbody2D::SetPosition(Vector2 p) {
  if (!IsFinite(p)) return;
  heldPosition_ = p;
  if (body_) {
    b2Body* b = body_->body;
    b->SetTransform(ToB2(p), b->GetAngle());
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  }
  if (!attached()) return;
  Transform& t = transform();
  t.SetPosition({p.x, p.y, t.position().z});
  // Both sides agree now, so noting the pose and version keeps the next sync from teleporting the
  // body again.
  if (body_) {
    body_->syncedPosition = ToB2(p);
    body_->syncedVersion = t.version();
  }
}

float Rigidbody2D::rotation() const {
  if (body_) return body_->body->GetAngle() * kRad2Deg;
  return attached() ? transform().rotation() : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  if (body_) {
    b2Body* b = body_->body;
    b->SetTransform(b->GetPosition(), degrees * kDeg2Rad);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  }
  if (!attached()) return;
  Transform& t = transform();
  t.SetRotation(degrees);
  if (body_) {
    // Stored in radians, the unit SyncBody and PostStep compare in.
    body_->syncedAngle = degrees * kDeg2Rad;
    body_->syncedVersion = t.version();
  }
}

Vector2 Rigidbody2D::worldCenterOfMass() const { return body_ ? FromB2(body_->body->GetWorldCenter()) : position(); }

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
  return body_ ? FromB2(body_->body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : pendingVelocity_;
}

// A plain force needs a step to act over, so without a body it is dropped. An impulse of (6, 0)
// with mass_ 2 adds (3, 0) to the pending velocity.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!IsFinite(force)) return;
  if (!body_) {
    // Before the body exists an impulse still counts, as a starting velocity.
    if (mode == ForceMode2D::Impulse && bodyType_ == RigidbodyType2D::Dynamic) pendingVelocity_ += force / mass_;
    return;
  }
  // The true argument wakes the body; Box2D ignores forces and impulses on a sleeping one
  // otherwise.
  if (mode == ForceMode2D::Impulse)
    body_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
  else
    body_->body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (!body_ || !IsFinite(force) || !IsFinite(worldPoint)) return;
  if (mode == ForceMode2D::Impulse)
    body_->body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  else
    body_->body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || !std::isfinite(torque)) return;
  if (mode == ForceMode2D::Impulse)
    body_->body->ApplyAngularImpulse(torque, true);
  else
    body_->body->ApplyTorque(torque, true);
}

// Nothing moves until the next step, and a later call before it replaces the target.
void Rigidbody2D::MovePosition(Vector2 p) {
  if (!IsFinite(p)) return;
  if (!body_) {
    SetPosition(p);
    return;
  }
  moveTarget_ = p;
  moveRequested_ = true;
  UpdateStepWork();
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  if (!body_) {
    SetRotation(degrees);
    return;
  }
  // Needs no wrapping here, since PreStep folds the difference.
  rotationTarget_ = degrees * kDeg2Rad;
  rotationRequested_ = true;
  UpdateStepWork();
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->body->IsAwake(); }

// Box2D also clears the velocity and any gathered force when a body is put to sleep.
void Rigidbody2D::Sleep() {
  if (body_) body_->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->body->SetAwake(true);
}

int Rigidbody2D::attachedColliderCount() const { return body_ ? static_cast<int>(body_->colliders.size()) : 0; }

}  // namespace engine
