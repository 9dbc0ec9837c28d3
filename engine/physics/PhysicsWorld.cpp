/*
 * Runs one scene's Box2D world and keeps bodies and object transforms in agreement. A step pushes
 * changed transforms into bodies, lets Box2D solve, writes the new poses back, tests kinematic
 * triggers and then delivers the contact events gathered on the way. Bodies made through
 * CreateBody have a heap record whose address sits in Box2D's user data, which leads callbacks
 * back to the components. Rebuilding a body reorders the record list, so passes over it queue such
 * work for later, while a busy counter holds event delivery back.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSink.h"
#include "engine/physics/SpringJoint2D.h"

namespace engine::physics {
namespace {

// Gives null for a body without a record, such as the one Ground makes, so callers must check.
PhysicsBody* BodyOf(b2Body* b) { return reinterpret_cast<PhysicsBody*>(b->GetUserData().pointer); }

}  // namespace

// Box2D keeps this address in three places and the body records point back to it as well, so the
// object must stay where it was built.
PhysicsWorld::PhysicsWorld(Scene& scene, Vector2 gravity) : world_(ToB2(gravity)), scene_(scene), sceneKey_(&scene) {
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
  world_.SetDestructionListener(this);
}

PhysicsWorld::~PhysicsWorld() {
  // Box2D frees everything with the world; whoever still points here lets go.
  for (b2Joint* j = world_.GetJointList(); j; j = j->GetNext())
    if (auto* spring = reinterpret_cast<SpringJoint2D*>(j->GetUserData().pointer)) spring->ForgetJoint();
  // The records die with bodies_, so the components drop their pointers now. A component destroyed
  // later then finds no body and leaves the freed world alone.
  for (auto& b : bodies_) {
    if (Rigidbody2D* rb = b->rigidbody.get()) rb->ForgetBody();
    for (auto& h : b->colliders)
      if (Collider2D* c = h.get()) c->ForgetBody();
  }
  // Declared before bodies_ and contacts_, world_ is destroyed after them; without listeners it
  // cannot call into members that are already gone.
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
}

bool PhysicsWorld::live() const {
  const Scene* s = scene_.get();
  return s && s->isLoaded();
}

Vector2 PhysicsWorld::gravity() const { return FromB2(world_.GetGravity()); }

// A non-finite vector leaves the old gravity in place, since a NaN would spread into body
// velocities at the next step.
void PhysicsWorld::SetGravity(Vector2 g) {
  if (!IsFinite(g)) return;
  world_.SetGravity(ToB2(g));
  // Resting bodies would otherwise ignore the change until something touched them.
  for (auto& b : bodies_)
    if (b->body->GetType() == b2_dynamicBody) b->body->SetAwake(true);
}

// The definition is expected to hold the owner's current pose, because it is recorded here as
// already synced with the transform's version. PreStep takes a record without a rigidbody to
// belong to its collider.
PhysicsBody& PhysicsWorld::CreateBody(const b2BodyDef& def, GameObject& owner, Rigidbody2D* rigidbody,
                                      Collider2D* collider) {
  auto rec = std::make_unique<PhysicsBody>();
  rec->world = this;
  rec->owner = Handle<GameObject>(owner);
  rec->rigidbody = Handle<Rigidbody2D>(rigidbody);
  rec->collider = Handle<Collider2D>(collider);
  b2BodyDef d = def;
  // The address stays good while bodies_ grows or is reordered, because the vector moves pointers
  // and not the records.
  d.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
  rec->body = world_.CreateBody(&d);
  rec->syncedVersion = owner.transform().version();
  rec->syncedPosition = d.position;
  rec->syncedAngle = d.angle;
  rec->layer = owner.layer;
  rec->index = bodies_.size();
  if (d.type == b2_kinematicBody) ++kinematicBodies_;
  bodies_.push_back(std::move(rec));
  return *bodies_.back();
}

// Fills the gap with the last record instead of shifting the rest: with five records, destroying
// index 1 puts record 4 there and sets its index to 1. Loops over bodies_ must therefore not
// destroy as they go, and rec is dangling afterwards. Box2D does not allow this call while it is
// stepping.
void PhysicsWorld::DestroyBody(PhysicsBody& rec) {
  if (rec.body->GetType() == b2_kinematicBody) --kinematicBodies_;
  world_.DestroyBody(rec.body);  // its joints go too (SayGoodbye tells their components)
  const size_t i = rec.index;
  if (i + 1 != bodies_.size()) {
    std::swap(bodies_[i], bodies_.back());
    bodies_[i]->index = i;
  }
  bodies_.pop_back();
}

// Type changes have to come through here, because TriggerPass trusts kinematicBodies_ when it
// decides whether there is work.
void PhysicsWorld::SetBodyType(PhysicsBody& rec, b2BodyType type) {
  const b2BodyType old = rec.body->GetType();
  if (old == type) return;
  if (old == b2_kinematicBody) --kinematicBodies_;
  if (type == b2_kinematicBody) ++kinematicBodies_;
  rec.body->SetType(type);
}

// Made on first request and then shared. It has no entry in bodies_, so the sync passes do not
// meet it, and Box2D frees it with the world.
b2Body& PhysicsWorld::Ground() {
  if (!ground_) {
    b2BodyDef def;
    ground_ = world_.CreateBody(&def);
  }
  return *ground_;
}

void PhysicsWorld::SyncBody(PhysicsBody& rec, GameObject& owner) {
  Transform& t = owner.transform();
  const uint64_t version = t.version();
  // A new version does not prove that the body's own pose changed, so the pose is compared before
  // anything is teleported or woken.
  if (version != rec.syncedVersion) {
    rec.syncedVersion = version;
    const Vector3 p = t.position();
    const b2Vec2 bp(p.x, p.y);
    const float angle = t.rotation() * kDeg2Rad;
    if (bp.IsValid() && std::isfinite(angle)) {
      // The limit on the squared distance equals 1e-6 units. The remainder folds the angle
      // difference, so a full turn of 2 pi gives 0 and is no move.
      const bool moved = b2DistanceSquared(bp, rec.syncedPosition) > 1e-12f ||
                         std::fabs(std::remainder(angle - rec.syncedAngle, 2 * kPi)) > 1e-6f;
      if (moved) {
        rec.body->SetTransform(bp, angle);
        if (rec.body->GetType() != b2_staticBody) rec.body->SetAwake(true);
        rec.syncedPosition = bp;
        rec.syncedAngle = angle;
        // Without this, a body with a frozen axis would be pulled back to its old held position
        // after the step.
        if (Rigidbody2D* rb = rec.rigidbody.get()) rb->Teleported({bp.x, bp.y});
      }
    }
    // Reattaching can change the lists being walked, so a collider that fails the check is queued
    // for FixPlacements.
    for (auto& h : rec.colliders)
      if (Collider2D* c = h.get(); c && !c->CheckPlacement()) misplaced_.push_back(h);
  } else if (rec.childColliders > 0) {
    // A child object can move while the body's object stands still, which the owner's version need
    // not show.
    for (auto& h : rec.colliders)
      if (Collider2D* c = h.get(); c && !c->onBodyObject() && !c->CheckPlacement()) misplaced_.push_back(h);
  }
  // The owner's layer says nothing about child objects, so their colliders are left out.
  if (owner.layer != rec.layer) {
    rec.layer = owner.layer;
    for (auto& h : rec.colliders)
      if (Collider2D* c = h.get(); c && c->onBodyObject()) c->RefilterShapes();
  }
}

// The loops use an index and read the size each round, so an entry added while another is handled
// is still reached and growth breaks no iterator. Handles are looked up again because a component
// may have gone since it was queued.
void PhysicsWorld::FixPlacements() {
  for (size_t i = 0; i < misplaced_.size(); ++i)
    if (Collider2D* c = misplaced_[i].get()) {
      c->Detach();
      c->Attach();
    }
  misplaced_.clear();
  for (size_t i = 0; i < movedBodies_.size(); ++i)
    if (Rigidbody2D* rb = movedBodies_[i].get()) rb->MoveToSceneWorld();
  movedBodies_.clear();
  for (size_t i = 0; i < movedColliders_.size(); ++i)
    if (Collider2D* c = movedColliders_[i].get()) {
      c->Detach();
      c->Attach();
    }
  movedColliders_.clear();
}

void PhysicsWorld::SyncTransforms() {
  {
    Hold hold(*this);
    for (size_t i = 0; i < bodies_.size(); ++i) {
      PhysicsBody& rec = *bodies_[i];
      GameObject* owner = rec.owner.get();
      if (owner && &owner->scene() == sceneKey_) SyncBody(rec, *owner);
    }
    FixPlacements();
  }
  // The hold must have ended by now, as AfterChange delivers nothing while busy_ is above zero.
  AfterChange();
}

void PhysicsWorld::PreStep(float dt) {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PhysicsBody& rec = *bodies_[i];
    GameObject* owner = rec.owner.get();
    if (!owner) continue;
    // Rebuilding the body right here would swap another record into slot i and the loop would skip
    // it.
    if (&owner->scene() != sceneKey_) {
      if (rec.rigidbody)
        movedBodies_.push_back(rec.rigidbody);
      else
        movedColliders_.push_back(rec.collider);
      continue;
    }
    // Transforms go in before the rigidbody's own work, so a requested move is measured from the
    // pushed position.
    SyncBody(rec, *owner);
    if (rec.stepWork)
      if (Rigidbody2D* rb = rec.rigidbody.get()) rb->PreStep(dt);
  }
  FixPlacements();
}

void PhysicsWorld::PostStep() {
  for (auto& recPtr : bodies_) {
    PhysicsBody& rec = *recPtr;
    // Comes before the pose is read, because it may put frozen axes back and that corrected
    // position is the one to write out.
    if (rec.stepWork)
      if (Rigidbody2D* rb = rec.rigidbody.get()) rb->PostStep();
    b2Body* b = rec.body;
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    const b2Vec2 p = b->GetPosition();
    const float angle = b->GetAngle();
    // The comparison is exact, unlike the one in SyncBody: small motion must not be lost, and a
    // resting body compares equal and writes nothing.
    const bool moved = !(p == rec.syncedPosition), turned = angle != rec.syncedAngle;
    if (!moved && !turned) continue;
    GameObject* owner = rec.owner.get();
    if (!owner) continue;
    Transform& t = owner->transform();
    if (!t.parent()) {
      if (moved) t.SetLocalPosition({p.x, p.y, t.localPosition().z});
      if (turned) t.SetLocalRotation(angle * kRad2Deg);
    } else {
      if (moved) t.SetPosition({p.x, p.y, t.position().z});
      if (turned) t.SetRotation(angle * kRad2Deg);
    }
    rec.syncedPosition = p;
    rec.syncedAngle = angle;
    // Read after the writes, or the next sync would take them for a move made by code.
    rec.syncedVersion = t.version();
  }
}

namespace {

// Overlaps of one kinematic shape with static and kinematic shapes, where one
// of the two is a trigger.
class TriggerQuery final : public b2QueryCallback {
 public:
  TriggerQuery(PhysicsWorld& world, ContactTracker& contacts, PhysicsBody& rec, b2Fixture& fixture, Collider2D& self,
               uint64_t step)
      : world_(world), contacts_(contacts), rec_(rec), fixture_(fixture), self_(self), step_(step) {}

  // Returning false would end the whole query, so rejected and accepted fixtures alike return
  // true. The query matches bounding boxes only, hence the exact shape test at the end.
  bool ReportFixture(b2Fixture* other) override {
    b2Body* body = other->GetBody();
    if (body == rec_.body) return true;
    const b2BodyType type = body->GetType();
    if (type == b2_dynamicBody) return true;  // Box2D handles those
    if (type == b2_kinematicBody) {
      const PhysicsBody* otherRec = BodyOf(body);
      // Two kinematic bodies find each other. For indices 2 and 5, the pass of body 2 reports the
      // pair and the pass of body 5 skips it.
      if (otherRec && otherRec->index < rec_.index) return true;  // that body's own pass covers the pair
    }
    if (!fixture_.IsSensor() && !other->IsSensor()) return true;
    Collider2D* collider = ColliderOf(other);
    if (!collider || !world_.ShouldCollide(&fixture_, other)) return true;
    const b2Shape* mine = fixture_.GetShape();
    const b2Shape* theirs = other->GetShape();
    // Chain shapes have one child per edge; a single overlapping pair of children settles the
    // matter.
    for (int32 i = 0; i < mine->GetChildCount(); ++i)
      for (int32 j = 0; j < theirs->GetChildCount(); ++j)
        if (b2TestOverlap(mine, i, theirs, j, rec_.body->GetTransform(), body->GetTransform())) {
          contacts_.Touch(self_, *collider, nullptr, step_);
          return true;
        }
    return true;
  }

 private:
  PhysicsWorld& world_;
  ContactTracker& contacts_;
  PhysicsBody& rec_;
  b2Fixture& fixture_;
  Collider2D& self_;
  uint64_t step_;
};

}  // namespace

void PhysicsWorld::TriggerPass() {
  // Pairs from an earlier step still need ending after the last kinematic body is gone, so the
  // count alone is not enough.
  if (kinematicBodies_ == 0 && !contacts_.hasPassPairs()) return;
  for (auto& recPtr : bodies_) {
    PhysicsBody& rec = *recPtr;
    b2Body* body = rec.body;
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* self = ColliderOf(f);
      if (!self) continue;
      TriggerQuery query(*this, contacts_, rec, *f, *self, step_);
      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) world_.QueryAABB(&query, f->GetAABB(i));
    }
  }
  // Pairs found above carry the current step, which tells them from pairs that no longer overlap.
  contacts_.EndUnseenPassPairs(step_);
}

void PhysicsWorld::Step(float dt, uint64_t step) {
  // Set first, because BeginContact and TriggerPass stamp their touches with it.
  step_ = step;
  {
    Hold hold(*this);
    PreStep(dt);
    world_.Step(dt, Physics2D::velocityIterations, Physics2D::positionIterations);
    PostStep();
    TriggerPass();
    contacts_.EndWaitingPairs();
  }
  // By now the loops are done and Box2D is unlocked, so handlers may create or destroy bodies.
  contacts_.Deliver(true, step);
}

// Destroying or disabling a body outside a step also makes Box2D report ended contacts, and this
// sends those on.
void PhysicsWorld::AfterChange() {
  if (busy_ == 0 && !world_.IsLocked() && contacts_.hasQueuedEvents()) contacts_.Deliver(false, step_);
}

void PhysicsWorld::Evacuate() {
  {
    Hold hold(*this);
    std::vector<Handle<Rigidbody2D>> bodies;
    std::vector<Handle<Collider2D>> colliders;
    // Handles are collected first, since moving a body removes its record from bodies_.
    for (auto& rec : bodies_) {
      GameObject* owner = rec->owner.get();
      if (!owner || &owner->scene() == sceneKey_) continue;
      if (rec->rigidbody)
        bodies.push_back(rec->rigidbody);
      else
        colliders.push_back(rec->collider);
    }
    for (auto& h : bodies)
      if (Rigidbody2D* rb = h.get()) rb->MoveToSceneWorld();
    for (auto& h : colliders)
      if (Collider2D* c = h.get()) {
        c->Detach();
        c->Attach();
      }
  }
  contacts_.Deliver(false, step_);
}

void PhysicsWorld::RefilterAll() {
  for (auto& rec : bodies_)
    for (auto& h : rec->colliders)
      if (Collider2D* c = h.get()) c->RefilterShapes();
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a && b && a != b) contacts_.Touch(*a, *b, contact, step_);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a && b && a != b) contacts_.Untouch(*a, *b, contact);
}

// Replaces Box2D's default filter, so category and mask bits on fixtures have no say. A fixture
// without a collider collides with everything.
bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider2D* a = ColliderOf(fa);
  const Collider2D* b = ColliderOf(fb);
  if (!a || !b) return true;
  return Physics2D::LayersCollide(a->layer_, b->layer_);
}

// Box2D calls this for joints that go down with a destroyed body, not for those destroyed
// directly.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  if (auto* spring = reinterpret_cast<SpringJoint2D*>(joint->GetUserData().pointer)) spring->ForgetJoint();
}

// The fixture is about to be freed, so the collider must not keep its pointer.
void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
  if (Collider2D* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

}  // namespace engine::physics
