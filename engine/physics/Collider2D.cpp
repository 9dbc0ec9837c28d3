/*
 * Ties a collider component to a Box2D body. Enabling it joins the body of the nearest Rigidbody2D
 * on its own object or an ancestor, or else creates a static body that it owns; disabling undoes
 * this. The shapes are built in the body's frame, so changes of shape or relative placement
 * destroy and recreate them, while material changes edit the fixtures in place. A non-null body_
 * means attached to a body, and ownsBody_ says who must destroy it.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

// One rule shared by all colliders; it stays empty until SetHitOrderRule is called, and hitOrder
// then falls back to z.
Collider2D::HitOrderRule& Rule() {
  static Collider2D::HitOrderRule rule;
  return rule;
}

// Shape matrices are recomputed from transforms; tiny float noise must not
// count as a change, or every teleport would rebuild the shapes.
bool SameShapeMatrix(const Affine2D& a, const Affine2D& b) {
  const float lin = 1e-4f;
  // The tolerance for translation grows with distance, since floats get coarser there: about
  // 0.00011 near the origin, 0.0011 at 100.
  const float move = 1e-4f + 1e-5f * std::max({1.0f, std::fabs(a.tx), std::fabs(a.ty)});
  return std::fabs(a.a - b.a) <= lin && std::fabs(a.b - b.b) <= lin && std::fabs(a.c - b.c) <= lin &&
         std::fabs(a.d - b.d) <= lin && std::fabs(a.tx - b.tx) <= move && std::fabs(a.ty - b.ty) <= move;
}

}  // namespace

// Copies settings only. The body and its fixtures stay with the source, and the copy gets its own
// when it attaches.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      Hittable(o),
      offset_(o.offset_),
      isTrigger_(o.isTrigger_),
      friction_(o.friction_),
      bounciness_(o.bounciness_),
      density_(o.density_) {}

Collider2D::~Collider2D() {
  // Normally OnDisable already let go; this covers components that never got it.
  if (!body_) return;
  physics::PhysicsBody* body = LeaveBody();
  if (ownsBody_) body->world->DestroyBody(*body);
}

// Needs a non-null body_. Leaves ownsBody_ as it was and returns the body, because the caller
// still has to destroy it or update its mass.
physics::PhysicsBody* Collider2D::LeaveBody() {
  physics::PhysicsBody* body = body_;
  DropShapes();
  body->world->contacts().EndAll(*this);
  std::erase_if(body->colliders, [this](const Handle<Collider2D>& h) { return h.get() == this; });
  if (childOfBody_) --body->childColliders;
  body_ = nullptr;
  return body;
}

void Collider2D::SetHitOrderRule(HitOrderRule rule) { Rule() = std::move(rule); }

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }

// The search starts at the collider's own object, so a rigidbody there wins over one on a parent.
Rigidbody2D* Collider2D::FindRigidbody() const {
  if (!attached()) return nullptr;
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>()) return rb;
  return nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return body_ ? body_->rigidbody.get() : FindRigidbody(); }

bool Collider2D::onBodyObject() const { return !childOfBody_; }

void Collider2D::Attach() {
  if (body_ || !attached() || pendingDestroyOrRemoved() || !isActiveAndEnabled()) return;
  GameObject& g = gameObject();
  if (g.pendingDestroy()) return;
  if (Rigidbody2D* rb = FindRigidbody()) {
    body_ = &rb->EnsureBody();
    ownsBody_ = false;
  } else {
    Transform& t = transform();
    const Vector3 p = t.position();
    const float angle = t.rotation() * kDeg2Rad;
    b2BodyDef def;
    def.type = b2_staticBody;
    // A non-finite position or angle keeps the definition's default of zero, as Box2D asserts on
    // invalid values.
    if (std::isfinite(p.x) && std::isfinite(p.y)) def.position.Set(p.x, p.y);
    if (std::isfinite(angle)) def.angle = angle;
    body_ = &PhysicsSystem::Get().WorldFor(g.scene()).CreateBody(def, g, nullptr, this);
    ownsBody_ = true;
  }
  // True when the body belongs to another object, such as a rigidbody on a parent.
  childOfBody_ = body_->owner.get() != &g;
  body_->colliders.emplace_back(*this);
  if (childOfBody_) ++body_->childColliders;
  placementVersion_ = transform().version();
  placementParent_ = transform().parent();
  CreateShapes();
  // Mass comes from the fixtures, so this has to follow CreateShapes.
  if (Rigidbody2D* rb = body_->rigidbody.get()) rb->ApplyMass();
}

void Collider2D::Detach() {
  if (!body_) return;
  physics::PhysicsBody* body = LeaveBody();
  // Fetched before DestroyBody, after which the body may no longer be read.
  physics::PhysicsWorld& world = *body->world;
  if (ownsBody_) {
    ownsBody_ = false;
    world.DestroyBody(*body);
  } else if (Rigidbody2D* rb = body->rigidbody.get()) {
    rb->ApplyMass();
  }
  world.AfterChange();
}

// Unlike LeaveBody, this leaves the body's collider list and child count alone and does not
// destroy the body; those remain the caller's business.
void Collider2D::ReleaseFromBody() {
  if (!body_) return;
  physics::PhysicsWorld& world = *body_->world;
  DropShapes();
  world.contacts().EndAll(*this);
  body_ = nullptr;
  ownsBody_ = false;
}

// Makes no Box2D calls, so it suits only fixtures that are already gone or going with their body.
void Collider2D::ForgetBody() {
  fixtures_.clear();
  pairIds_.clear();
  body_ = nullptr;
  ownsBody_ = false;
}

Affine2D Collider2D::ComputeToBody() const {
  const Affine2D& world = transform().localToWorldMatrix();
  const GameObject* owner = body_ ? body_->owner.get() : nullptr;
  const Transform& bt = owner ? owner->transform() : transform();
  const Vector3 p = bt.position();
  // Box2D bodies have no scale, so the body's frame uses scale 1 and the transform's scale ends up
  // in the shapes. With an unrotated body at (10, 0) and a collider at (12, 0) scaled by 2, the
  // result scales by 2 and moves by (2, 0).
  return Affine2D::TRS({p.x, p.y}, bt.rotation(), {1, 1}).Inverse() * world;
}

void Collider2D::CreateShapes() {
  b2FixtureDef def;
  def.friction = std::max(0.0f, friction_);
  def.restitution = std::max(0.0f, bounciness_);
  def.density = isTrigger_ ? 0.0f : std::max(0.0f, density_);
  def.isSensor = isTrigger_;
  // Leads from a fixture back to its collider, so no fixture may outlive this object.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  layer_ = gameObject().layer;
  shapeMatrix_ = ComputeToBody();
  physics::ShapeSink sink(*body_->body, def, fixtures_);
  AddShapes(shapeMatrix_, sink);
}

void Collider2D::DropShapes() {
  // The list is emptied first because DestroyFixture can call the contact listener, which must not
  // find half-destroyed fixtures here.
  std::vector<b2Fixture*> fixtures = std::move(fixtures_);
  fixtures_.clear();
  for (b2Fixture* f : fixtures) f->GetBody()->DestroyFixture(f);
}

void Collider2D::Rebuild(bool keepContacts) {
  if (!body_) return;
  physics::PhysicsWorld& world = *body_->world;
  // The begin and end calls must enclose both the drop and the creation of the shapes.
  if (keepContacts) world.contacts().BeginRebuild(*this);
  DropShapes();
  CreateShapes();
  if (keepContacts) world.contacts().EndRebuild();
  if (Rigidbody2D* rb = body_->rigidbody.get()) rb->ApplyMass();
  world.AfterChange();
}

void Collider2D::ShapeChanged() { Rebuild(true); }

// Needs a body. False means the collider now belongs on a different body and the caller must
// reattach it. The new version is already stored by then, so a repeated call would return true.
bool Collider2D::CheckPlacement() {
  Transform& t = transform();
  if (gameObject().layer != layer_) RefilterShapes();
  const uint64_t version = t.version();
  if (version == placementVersion_) return true;
  placementVersion_ = version;
  // Reparented: out from under its body, or in under one.
  if (childOfBody_) {
    const GameObject* owner = body_->owner.get();
    if (!owner || !t.IsChildOf(owner->transform())) return false;
  }
  if (t.parent() != placementParent_) {
    placementParent_ = t.parent();
    // A collider with its own static body expects to find no rigidbody above it, hence the null.
    if (FindRigidbody() != (ownsBody_ ? nullptr : body_->rigidbody.get())) return false;
  }
  // Moving together with the body leaves this matrix unchanged; a scale going from 1 to 2 does
  // not, and rebuilds.
  if (!SameShapeMatrix(ComputeToBody(), shapeMatrix_)) Rebuild(true);
  return true;
}

void Collider2D::RefilterShapes() {
  if (attached()) layer_ = gameObject().layer;
  for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider2D::ApplyMaterial() {
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(std::max(0.0f, friction_));
    f->SetRestitution(std::max(0.0f, bounciness_));
  }
  if (!body_) return;
  // Box2D stores the mixed friction and restitution in each contact when it is created, so
  // existing contacts must be reset to pick up the new values.
  for (b2ContactEdge* e = body_->body->GetContactList(); e; e = e->next) {
    e->contact->ResetFriction();
    e->contact->ResetRestitution();
  }
}

void Collider2D::SetOffset(Vector2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  Rebuild(false);  // a trigger and a solid shape are different kinds of contact
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  ApplyMaterial();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  ApplyMaterial();
}

void Collider2D::SetDensity(float density) {
  density_ = density;
  // The stored density is used by CreateShapes once the collider turns solid.
  if (isTrigger_) return;
  for (b2Fixture* f : fixtures_) f->SetDensity(std::max(0.0f, density_));
  // SetDensity on a fixture does not update the body's mass by itself.
  if (Rigidbody2D* rb = attachedRigidbody(); rb && body_) rb->ApplyMass();
}

// Joins Box2D's world-space boxes, which may be larger than the shapes or lag behind them. Without
// fixtures the result is an empty rectangle at the object's position.
Rect Collider2D::bounds() const {
  bool any = false;
  b2AABB box;
  for (const b2Fixture* f : fixtures_)
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      if (any)
        box.Combine(f->GetAABB(i));
      else
        box = f->GetAABB(i);
      any = true;
    }
  if (!any) {
    const Vector3 p = attached() ? transform().position() : Vector3{};
    return {p.x, p.y, 0, 0};
  }
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  const b2Vec2 p = physics::ToB2(worldPoint);
  return std::any_of(fixtures_.begin(), fixtures_.end(), [&](const b2Fixture* f) { return f->TestPoint(p); });
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return body_ && other.body_ && body_->world == other.body_->world &&
         body_->world->contacts().AreTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
  if (!body_) return false;
  for (const Collider2D* other : body_->world->contacts().TouchingColliders(*this))
    if (other->attached() && (layerMask >> (other->gameObject().layer & 31)) & 1u) return true;
  return false;
}

// Works from the transform alone, so unlike OverlapPoint it needs no body or fixtures.
bool Collider2D::HitTest(Vector2 worldPoint) const {
  if (!attached()) return false;
  const Affine2D& m = transform().localToWorldMatrix();
  // A scale of zero on either axis flattens the matrix, which then has no inverse.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  return ContainsLocalPoint(m.Inverse().Apply(worldPoint));
}

int64_t Collider2D::hitOrder() const {
  if (const auto& rule = Rule())
    if (auto order = rule(*this)) return *order;
  const float z = attached() ? transform().position().z : 0.0f;
  // Smaller z gives a larger order, in steps of 0.001: z -0.5 becomes 500 and z 2 becomes -2000.
  return -static_cast<int64_t>(std::llround(static_cast<double>(z) * 1000.0));
}

}  // namespace engine
