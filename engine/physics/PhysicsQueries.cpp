// Physics2D queries: overlaps and casts against one scene's world.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeCast.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

using physics::ColliderOf;
using physics::FromB2;
using physics::IsFinite;
using physics::ToB2;

// Null when there is no system or the scene has no world, which callers treat as no hits; a query
// never creates either. Syncing happens here, so callers must get the world through this function
// before they collect fixtures, or they would test old positions.
physics::PhysicsWorld* QueryWorld(Scene& scene) {
  PhysicsSystem* sys = PhysicsSystem::Find();
  if (!sys) return nullptr;
  physics::PhysicsWorld* world = sys->FindWorld(scene);
  if (world && Physics2D::autoSyncTransforms) world->SyncTransforms();
  return world;
}

// The filter shared by overlaps and casts. The layer is read from the object at query time, and an
// out-of-range layer gives a bit of 0, which matches no mask. Layer 2 gives 4, which
// DefaultRaycastLayers leaves out, so such an object is skipped unless the caller passes a mask
// with that bit.
Collider2D* Accept(const b2Fixture* f, uint32_t mask) {
  Collider2D* c = ColliderOf(f);
  if (!c || !c->attached()) return nullptr;
  if (f->IsSensor() && !Physics2D::queriesHitTriggers) return nullptr;
  return LayerMask::Of(c->gameObject().layer) & mask ? c : nullptr;
}

// Only gathers candidates; the exact tests run after the tree walk has finished. Returning true
// tells Box2D to go on to the next fixture.
class CollectFixtures final : public b2QueryCallback {
 public:
  explicit CollectFixtures(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    out_.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

// The result is a superset: Box2D compares against enlarged bounds, and a chain fixture can appear
// once for each of its segments. Callers must therefore test the real shape and cope with repeats.
std::vector<b2Fixture*> FixturesIn(physics::PhysicsWorld& world, const b2AABB& box) {
  std::vector<b2Fixture*> fixtures;
  CollectFixtures collect(fixtures);
  world.world().QueryAABB(&collect, box);
  return fixtures;
}

// Needed because one collider can own several fixtures. The search is linear and keeps the order
// in which colliders were found.
void AddOnce(std::vector<Collider2D*>& out, Collider2D* c) {
  if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// Lowest z first, as the nearest object is what a touch or a probe means.
std::vector<Collider2D*> SortedByZ(std::vector<Collider2D*> colliders) {
  // A stable sort, so colliders with equal z stay in the order the world reported them.
  std::stable_sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  return colliders;
}

Collider2D* First(const std::vector<Collider2D*>& v) { return v.empty() ? nullptr : v.front(); }

// Box2D can only be searched with a box, so a tiny one around the point finds candidates and
// TestPoint decides. Edge and chain shapes have no interior and never contain a point, so they are
// not found this way.
std::vector<Collider2D*> PointOverlaps(physics::PhysicsWorld& world, Vector2 point, uint32_t mask) {
  std::vector<Collider2D*> out;
  const b2Vec2 p = ToB2(point);
  b2AABB box;
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  for (b2Fixture* f : FixturesIn(world, box))
    if (Collider2D* c = Accept(f, mask); c && f->TestPoint(p)) AddOnce(out, c);
  return out;
}

// The shape must already be in world coordinates, as it is tested with the identity transform.
// Only the fixtures' own shapes are moved, by their body's transform.
std::vector<Collider2D*> ShapeOverlaps(physics::PhysicsWorld& world, const b2Shape& shape, uint32_t mask) {
  std::vector<Collider2D*> out;
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  for (b2Fixture* f : FixturesIn(world, box)) {
    Collider2D* c = Accept(f, mask);
    if (!c) continue;
    const b2Shape* other = f->GetShape();
    // A chain has one child per segment, other shapes have one. The first child that overlaps
    // settles it for the fixture.
    for (int32 i = 0; i < other->GetChildCount(); ++i)
      if (b2TestOverlap(&shape, 0, other, i, identity, f->GetBody()->GetTransform())) {
        AddOnce(out, c);
        break;
      }
  }
  return out;
}

// The fraction is relative to the clamped cast length, not to the distance the caller asked for.
// An unbounded cast has length 1000, so a fraction of 0.25 gives a distance of 250.
RaycastHit2D MakeHit(Collider2D& c, Vector2 point, Vector2 normal, Vector2 centroid, float fraction, float length) {
  RaycastHit2D hit;
  hit.collider = Handle<Collider2D>(c);
  hit.rigidbody = Handle<Rigidbody2D>(c.attachedRigidbody());
  hit.point = point;
  hit.normal = normal;
  hit.centroid = centroid;
  hit.fraction = fraction;
  hit.distance = fraction * length;
  return hit;
}

// Keeps the nearest hit per collider, nearest first.
void KeepNearest(std::vector<RaycastHit2D>& hits, RaycastHit2D hit) {
  for (auto& h : hits)
    if (h.collider == hit.collider) {
      // On a tie the earlier hit stays, so a hit at fraction 0 recorded for a start inside a
      // collider is not replaced by a later one.
      if (hit.fraction < h.fraction) h = std::move(hit);
      return;
    }
  hits.push_back(std::move(hit));
}

// Comparing fractions is enough, as the hits of one query share the same length. Ties keep the
// order in which they were found.
void SortByDistance(std::vector<RaycastHit2D>& hits) {
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
}

// Checks the input that rays and shape casts share; dir and length may be used only when it
// returns true. An infinite distance is accepted and cut to kMaxQueryDistance, while NaN and
// negative ones are refused. So is a direction that normalizes to zero, since the cast would have
// nowhere to go.
bool CastSetup(Vector2 origin, Vector2 direction, float distance, Vector2& dir, float& length) {
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || distance < 0) return false;
  dir = direction.Normalized();
  if (dir == Vector2{}) return false;
  length = std::min(distance, Physics2D::kMaxQueryDistance);
  return true;
}

// Receives fixtures in no particular order of distance. The length must be that of the ray handed
// to Box2D, or the distances in the hits would be wrong.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(uint32_t mask, bool all, float length, std::vector<RaycastHit2D>& hits)
      : mask_(mask), all_(all), length_(length), hits_(hits) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = Accept(f, mask_);
    if (!c) return -1;  // not this one: go on as if it were not there
    KeepNearest(hits_, MakeHit(*c, FromB2(point), FromB2(normal), FromB2(point), fraction, length_));
    // Returning the fraction shortens the ray to this hit, so farther fixtures drop out; returning
    // 1 keeps the full length for the All forms. Reports at 0.6 and then 0.3 from two colliders
    // leave both in the list even in single mode, which is why RayHits still sorts and trims.
    return all_ ? 1.0f : fraction;
  }

 private:
  uint32_t mask_;
  bool all_;
  float length_;
  std::vector<RaycastHit2D>& hits_;
};

// Works in two parts: colliders that contain the origin come from a point test, the rest from
// Box2D's ray cast. The split is needed because Box2D reports no hit for a circle or polygon the
// ray starts inside.
std::vector<RaycastHit2D> RayHits(Scene& scene, Vector2 origin, Vector2 direction, float distance, uint32_t mask,
                                  bool all) {
  std::vector<RaycastHit2D> hits;
  Vector2 dir;
  float length;
  if (!CastSetup(origin, direction, distance, dir, length)) return hits;
  physics::PhysicsWorld* world = QueryWorld(scene);
  if (!world) return hits;
  // These hits have no surface point, so they use the origin as the point and a normal facing back
  // along the ray.
  if (Physics2D::queriesStartInColliders)
    for (Collider2D* c : PointOverlaps(*world, origin, mask))
      KeepNearest(hits, MakeHit(*c, origin, -dir, origin, 0, length));
  // Box2D asserts on a ray of zero length, so a very short one ends with the point test. A single
  // cast that already has a hit at fraction 0 can skip the ray too, as nothing can be nearer.
  if (length > 1e-6f && (all || hits.empty())) {
    RayCollector collector(mask, all, length, hits);
    world->world().RayCast(&collector, ToB2(origin), ToB2(origin + dir * length));
  }
  SortByDistance(hits);
  if (!all && hits.size() > 1) hits.resize(1);
  return hits;
}

// Finds candidates in the box that covers the whole sweep, then casts the shape against each child
// of each candidate. The shape must be centred on its local origin, because the start transform
// supplies both position and rotation.
std::vector<RaycastHit2D> ShapeHits(Scene& scene, const b2Shape& shape, Vector2 origin, float degrees,
                                    Vector2 direction, float distance, uint32_t mask, bool all) {
  std::vector<RaycastHit2D> hits;
  Vector2 dir;
  float length;
  if (!CastSetup(origin, direction, distance, dir, length) || !std::isfinite(degrees)) return hits;
  physics::PhysicsWorld* world = QueryWorld(scene);
  if (!world) return hits;
  b2Transform start(ToB2(origin), b2Rot(degrees * kDeg2Rad));
  const b2Vec2 translation = ToB2(dir * length);
  b2Transform end = start;
  // Only the position moves and the angle stays the same, so the union of the start and end boxes
  // contains every position in between.
  end.p += translation;
  b2AABB box, endBox;
  shape.ComputeAABB(&box, start, 0);
  shape.ComputeAABB(&endBox, end, 0);
  box.Combine(endBox);
  for (b2Fixture* f : FixturesIn(*world, box)) {
    Collider2D* c = Accept(f, mask);
    if (!c) continue;
    const b2Shape* target = f->GetShape();
    for (int32 i = 0; i < target->GetChildCount(); ++i) {
      physics::CastContact contact;
      if (!physics::CastShape(shape, start, translation, *target, i, f->GetBody()->GetTransform(), contact)) continue;
      // Only this child is skipped; another child of the same fixture may still give a hit farther
      // along.
      if (contact.startedInside && !Physics2D::queriesStartInColliders) continue;
      // A contact may come without a direction, a zero normal; the hit then faces back along the
      // cast, as in RayHits.
      const Vector2 normal = contact.normal.LengthSquared() > 0 ? FromB2(contact.normal) : -dir;
      // The centroid is where the shape's origin is at the moment of contact: from (1, 0) along +x
      // with length 10 and fraction 0.3 it is (4, 0). The contact point is separate and lies
      // elsewhere unless the two coincide.
      KeepNearest(hits, MakeHit(*c, FromB2(contact.point), normal, origin + dir * (length * contact.fraction),
                                contact.fraction, length));
    }
  }
  SortByDistance(hits);
  if (!all && hits.size() > 1) hits.resize(1);
  return hits;
}

std::vector<RaycastHit2D> CircleHits(Scene& scene, Vector2 origin, float radius, Vector2 direction, float distance,
                                     uint32_t mask, bool all) {
  // Written as a negation so that NaN is caught along with zero and negative radii. All of these,
  // and an infinite radius, fall back to a plain ray.
  if (!(radius > 0) || !std::isfinite(radius)) return RayHits(scene, origin, direction, distance, mask, all);
  b2CircleShape circle;
  circle.m_radius = radius;
  return ShapeHits(scene, circle, origin, 0, direction, distance, mask, all);
}

std::vector<RaycastHit2D> BoxHits(Scene& scene, Vector2 origin, Vector2 size, float degrees, Vector2 direction,
                                  float distance, uint32_t mask, bool all) {
  b2PolygonShape box;
  // Built at the origin with no angle, since ShapeHits applies both through its start transform;
  // giving them here as well would apply them twice. A size that makes no box falls back to a ray.
  if (!physics::MakeBox({0, 0}, size, 0, box)) return RayHits(scene, origin, direction, distance, mask, all);
  box.m_radius = 0;  // the exact box, without Box2D's skin
  return ShapeHits(scene, box, origin, degrees, direction, distance, mask, all);
}

// With no hits the caller gets a default-constructed RaycastHit2D rather than an error.
RaycastHit2D FirstHit(const std::vector<RaycastHit2D>& hits) { return hits.empty() ? RaycastHit2D{} : hits.front(); }

Scene& Active() { return SceneManager::GetActiveScene(); }

}  // namespace

// Overlaps.

std::vector<Collider2D*> Physics2D::OverlapPointAll(Scene& scene, Vector2 point, uint32_t layerMask) {
  // NaN or infinite coordinates find nothing and never reach Box2D.
  if (!IsFinite(point)) return {};
  physics::PhysicsWorld* world = QueryWorld(scene);
  return world ? SortedByZ(PointOverlaps(*world, point, layerMask)) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Scene& scene, Vector2 center, float radius, uint32_t layerMask) {
  if (!IsFinite(center) || !std::isfinite(radius)) return {};
  // A zero or negative radius becomes a point test. Unlike in CircleHits, a radius that is not
  // finite has already returned an empty list.
  if (!(radius > 0)) return OverlapPointAll(scene, center, layerMask);
  physics::PhysicsWorld* world = QueryWorld(scene);
  if (!world) return {};
  b2CircleShape circle;
  // The centre goes into the shape itself, because ShapeOverlaps uses no transform for it.
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  return SortedByZ(ShapeOverlaps(*world, circle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Scene& scene, Vector2 center, Vector2 size, float angle,
                                                  uint32_t layerMask) {
  if (!IsFinite(center) || !IsFinite(size) || !std::isfinite(angle)) return {};
  b2PolygonShape box;
  // Centre and angle are built into the vertices here, unlike for a box cast. A size that makes no
  // box is tested as a point at the centre.
  if (!physics::MakeBox(center, size, angle, box)) return OverlapPointAll(scene, center, layerMask);
  // With the default skin, boxes that are close but still apart would count as overlapping.
  box.m_radius = 0;
  physics::PhysicsWorld* world = QueryWorld(scene);
  return world ? SortedByZ(ShapeOverlaps(*world, box, layerMask)) : std::vector<Collider2D*>{};
}

// The single forms run the full All query and take its front, so they cost as much and share its
// order and fallbacks.
Collider2D* Physics2D::OverlapPoint(Scene& scene, Vector2 point, uint32_t layerMask) {
  return First(OverlapPointAll(scene, point, layerMask));
}
Collider2D* Physics2D::OverlapCircle(Scene& scene, Vector2 center, float radius, uint32_t layerMask) {
  return First(OverlapCircleAll(scene, center, radius, layerMask));
}
Collider2D* Physics2D::OverlapBox(Scene& scene, Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
  return First(OverlapBoxAll(scene, center, size, angle, layerMask));
}

// The forms without a scene look up the active scene at each call and forward to the form above,
// so both follow the same rules.
Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
  return OverlapPoint(Active(), point, layerMask);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
  return OverlapPointAll(Active(), point, layerMask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
  return OverlapCircle(Active(), center, radius, layerMask);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
  return OverlapCircleAll(Active(), center, radius, layerMask);
}
Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
  return OverlapBox(Active(), center, size, angle, layerMask);
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
  return OverlapBoxAll(Active(), center, size, angle, layerMask);
}

// Casts.

RaycastHit2D Physics2D::Raycast(Scene& scene, Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  // Passing false lets the ray be shortened at each hit, which makes this cheaper than taking the
  // front of RaycastAll.
  return FirstHit(RayHits(scene, origin, direction, distance, layerMask, false));
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Scene& scene, Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask) {
  return RayHits(scene, origin, direction, distance, layerMask, true);
}
RaycastHit2D Physics2D::Linecast(Scene& scene, Vector2 start, Vector2 end, uint32_t layerMask) {
  // From (0, 0) to (3, 4) the length is 5, and a hit halfway has fraction 0.5 and distance 2.5.
  // Equal ends give a zero direction and so no hit, even inside a collider. A line longer than
  // kMaxQueryDistance is cut there, and fractions then refer to the cut length.
  return Raycast(scene, start, end - start, (end - start).Length(), layerMask);
}
RaycastHit2D Physics2D::CircleCast(Scene& scene, Vector2 origin, float radius, Vector2 direction, float distance,
                                   uint32_t layerMask) {
  // Unlike for a ray, the single form tests the same candidates as the All form; the flag only
  // trims the sorted list.
  return FirstHit(CircleHits(scene, origin, radius, direction, distance, layerMask, false));
}
std::vector<RaycastHit2D> Physics2D::CircleCastAll(Scene& scene, Vector2 origin, float radius, Vector2 direction,
                                                   float distance, uint32_t layerMask) {
  return CircleHits(scene, origin, radius, direction, distance, layerMask, true);
}
RaycastHit2D Physics2D::BoxCast(Scene& scene, Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance, uint32_t layerMask) {
  return FirstHit(BoxHits(scene, origin, size, angle, direction, distance, layerMask, false));
}
std::vector<RaycastHit2D> Physics2D::BoxCastAll(Scene& scene, Vector2 origin, Vector2 size, float angle,
                                                Vector2 direction, float distance, uint32_t layerMask) {
  return BoxHits(scene, origin, size, angle, direction, distance, layerMask, true);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  return Raycast(Active(), origin, direction, distance, layerMask);
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  return RaycastAll(Active(), origin, direction, distance, layerMask);
}
RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
  return Linecast(Active(), start, end, layerMask);
}
RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   uint32_t layerMask) {
  return CircleCast(Active(), origin, radius, direction, distance, layerMask);
}
std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   uint32_t layerMask) {
  return CircleCastAll(Active(), origin, radius, direction, distance, layerMask);
}
RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                uint32_t layerMask) {
  return BoxCast(Active(), origin, size, angle, direction, distance, layerMask);
}
std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, uint32_t layerMask) {
  return BoxCastAll(Active(), origin, size, angle, direction, distance, layerMask);
}

}  // namespace engine
