/*
 * Turns touches reported per shape into enter, stay and exit callbacks per collider pair. Touch
 * and Untouch count touches in a pooled pair record: the first queues an Enter, losing the last
 * queues an Exit. Deliver later drains the queue and, after a step, sends Stay to pairs that were
 * touching before it. An ended pair keeps its slot until its Exit is drained, and the slot's
 * generation tells whether a queued event still refers to the same pair. Both colliders list the
 * ids of their pairs that have not ended, and lookups rely on those lists.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSink.h"

namespace engine::physics {
namespace {

constexpr uint32_t kNone = 0xffffffffu;

}  // namespace

// Create adds the id to both colliders and End removes it from both, so scanning the shorter list
// is enough. An ended pair is no longer found: colliders that meet again before its Exit is
// delivered get a new record.
uint32_t ContactTracker::Find(const Collider2D& a, const Collider2D& b) const {
  const auto& ids = a.pairIds_.size() <= b.pairIds_.size() ? a.pairIds_ : b.pairIds_;
  for (uint32_t id : ids) {
    const Pair& p = pairs_[id];
    const Collider2D* pa = p.a.get();
    const Collider2D* pb = p.b.get();
    if ((pa == &a && pb == &b) || (pa == &b && pb == &a)) return id;
  }
  return kNone;
}

uint32_t ContactTracker::Create(Collider2D& a, Collider2D& b, uint64_t step) {
  uint32_t id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<uint32_t>(pairs_.size());
    pairs_.emplace_back();
  }
  // A reused slot keeps the generation that Free raised; resetting it here would let old queued
  // events match the new pair.
  Pair& p = pairs_[id];
  p.a = Handle<Collider2D>(a);
  p.b = Handle<Collider2D>(b);
  p.contacts.clear();
  p.begin = Info{};
  p.touching = 0;
  p.enteredStep = step;
  p.passSeen = 0;
  p.listenedEpoch = static_cast<uint64_t>(-1);
  p.used = true;
  p.ended = p.enterDelivered = p.pass = p.waiting = false;
  p.trigger = a.isTrigger() || b.isTrigger();
  a.pairIds_.push_back(id);
  b.pairIds_.push_back(id);
  queue_.push_back({Kind::Enter, id, p.generation});
  return id;
}

void ContactTracker::Touch(Collider2D& a, Collider2D& b, b2Contact* contact, uint64_t step) {
  uint32_t id = Find(a, b);
  const bool fresh = id == kNone;
  if (fresh) id = Create(a, b, step);
  Pair& p = pairs_[id];
  if (contact) {
    p.contacts.push_back(contact);
  } else {
    // Noted before the early return, or EndUnseenPassPairs would end a pair that is still
    // touching. The trigger pass counts as one touch however often it reports the pair.
    p.passSeen = step;
    if (p.pass) return;
    p.pass = true;
    ++passPairs_;
  }
  ++p.touching;
  // The pair lost its touches in a rebuild and has one again, so it carries on with no Exit or
  // Enter queued.
  if (p.waiting) {
    p.waiting = false;
    --waitingPairs_;
  }
  // Contact details are kept only for pairs that someone listens to.
  if (fresh && (p.trigger || Listened(a) || Listened(b))) Capture(p.a.get(), contact, p.begin);
}

// Checks the same two objects that DeliverSide calls: the collider's own, then its body's object
// when that is a different one.
bool ContactTracker::Listened(Collider2D& c) {
  if (!c.attached()) return false;
  if (!c.receivers_.Get(c.gameObject()).empty()) return true;
  Rigidbody2D* rb = c.body_ ? c.body_->rigidbody.get() : nullptr;
  return rb && rb->attached() && &rb->gameObject() != &c.gameObject() && !rb->receivers_.Get(rb->gameObject()).empty();
}

void ContactTracker::Untouch(Collider2D& a, Collider2D& b, b2Contact* contact) {
  const uint32_t id = Find(a, b);
  if (id == kNone) return;
  Pair& p = pairs_[id];
  if (contact) {
    auto it = std::find(p.contacts.begin(), p.contacts.end(), contact);
    // A contact this pair does not hold was never counted for it, so it must not lower the count.
    if (it == p.contacts.end()) return;
    *it = p.contacts.back();
    p.contacts.pop_back();
  } else {
    if (!p.pass) return;
    p.pass = false;
    --passPairs_;
  }
  if (--p.touching > 0) return;
  if (rebuilding_ && (p.a.get() == rebuilding_ || p.b.get() == rebuilding_)) {
    if (!p.waiting) ++waitingPairs_;
    p.waiting = true;
    return;
  }
  End(id);
}

// Takes the pair out of both colliders' lists and queues its Exit. The slot and its handles stay
// until Deliver frees them, because the Exit still needs to know who was touching.
void ContactTracker::End(uint32_t id) {
  Pair& p = pairs_[id];
  if (p.ended) return;
  p.ended = true;
  p.touching = 0;
  if (p.pass) --passPairs_;
  if (p.waiting) --waitingPairs_;
  p.pass = p.waiting = false;
  for (Collider2D* c : {p.a.get(), p.b.get()})
    if (c) std::erase(c->pairIds_, id);
  queue_.push_back({Kind::Exit, id, p.generation});
}

void ContactTracker::Free(uint32_t id) {
  Pair& p = pairs_[id];
  p.used = false;
  p.a.Reset();
  p.b.Reset();
  p.contacts.clear();
  // Events still queued for this slot carry the old number and are skipped from here on.
  ++p.generation;
  free_.push_back(id);
}

// Expects the step number that this step's trigger pass gave to Touch. A pair loses only its pass
// touch here; one that Box2D contacts still hold goes on.
void ContactTracker::EndUnseenPassPairs(uint64_t step) {
  if (passPairs_ == 0) return;
  for (uint32_t id = 0; id < pairs_.size(); ++id) {
    Pair& p = pairs_[id];
    if (!p.used || p.ended || !p.pass || p.passSeen == step) continue;
    p.pass = false;
    --passPairs_;
    if (--p.touching <= 0) End(id);
  }
}

void ContactTracker::EndWaitingPairs() {
  if (waitingPairs_ == 0) return;
  for (uint32_t id = 0; id < pairs_.size(); ++id)
    if (pairs_[id].used && pairs_[id].waiting) End(id);
}

void ContactTracker::EndAll(Collider2D& c) {
  // A copy, because End erases ids from the collider's own list.
  const std::vector<uint32_t> ids = c.pairIds_;
  for (uint32_t id : ids) End(id);
}

bool ContactTracker::AreTouching(const Collider2D& a, const Collider2D& b) const {
  const uint32_t id = Find(a, b);
  return id != kNone && !pairs_[id].ended;
}

std::vector<Collider2D*> ContactTracker::TouchingColliders(const Collider2D& c) const {
  std::vector<Collider2D*> out;
  for (uint32_t id : c.pairIds_) {
    const Pair& p = pairs_[id];
    if (p.ended) continue;
    Collider2D* other = p.a.get() == &c ? p.b.get() : p.a.get();
    if (other) out.push_back(other);
  }
  return out;
}

void ContactTracker::Capture(const Collider2D* a, b2Contact* contact, Info& out) const {
  out = Info{};
  if (!contact) return;
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  // Box2D orders the two fixtures its own way. When fixture A is not on the pair's a, velocities
  // are swapped and the normal negated, so a normal of (0, 1) is stored as (0, -1) and still
  // points from a to b.
  const bool flip = ColliderOf(fa) != a;
  out.velocityA = (flip ? fb : fa)->GetBody()->GetLinearVelocity();
  out.velocityB = (flip ? fa : fb)->GetBody()->GetLinearVelocity();
  // Sensor contacts have no manifold points, so only the velocities are filled in.
  if (fa->IsSensor() || fb->IsSensor()) return;
  const int n = contact->GetManifold()->pointCount;
  if (n <= 0) return;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  out.count = n;
  out.normal = flip ? -wm.normal : wm.normal;
  for (int i = 0; i < n; ++i) {
    out.points[i] = wm.points[i];
    out.separations[i] = wm.separations[i];
  }
}

// Contact details are worked out only when some component will read them.
struct ContactTracker::LazyInfo {
  const ContactTracker& tracker;
  // Set for Enter and Exit, whose details are known beforehand. Stay leaves it null, and the first
  // Get captures from the live contact; the stored value then serves both sides.
  const Info* ready;
  const Collider2D* a;
  b2Contact* live;
  Info value{};
  bool have = false;

  const Info& Get() {
    if (ready) return *ready;
    if (!have) {
      tracker.Capture(a, live, value);
      have = true;
    }
    return value;
  }
};

void ContactTracker::Deliver(bool afterStep, uint64_t step) {
  if (queue_.empty() && !afterStep) return;
  // The queue is moved out first, so events queued by callbacks go into another vector and do not
  // disturb this loop. They are left for another Deliver call. The two buffers trade places to
  // reuse their memory.
  std::vector<Event> batch = std::move(queue_);
  queue_ = std::move(spare_);
  queue_.clear();
  for (const Event& ev : batch) {
    if (ev.pair >= pairs_.size()) continue;
    Pair& p = pairs_[ev.pair];
    if (!p.used || p.generation != ev.generation) continue;
    if (ev.kind == Kind::Enter) {
      // A pair that began and ended before delivery has both events queued: its Enter is skipped
      // here, and its Exit then finds enterDelivered false and only frees the slot.
      if (p.ended) continue;
      p.enterDelivered = true;
      // Copies, so both sides get the same handles and starting details even if the record is
      // freed during a callback.
      const Handle<Collider2D> a = p.a, b = p.b;
      const Info info = p.begin;
      LazyInfo lazy{*this, &info, a.get(), nullptr};
      Dispatch(Kind::Enter, a, b, p.trigger, lazy);
    } else {
      const bool deliver = p.enterDelivered;
      const Handle<Collider2D> a = p.a, b = p.b;
      const bool trigger = p.trigger;
      // Freed before the callbacks run, which is why the handles and flags were copied out above:
      // Free resets the handles in the record.
      Free(ev.pair);
      // An exit has no points or normal, only the bodies' present velocities; a side without a
      // body counts as standing still.
      Info info;
      if (Collider2D* ca = a.get(); ca && ca->body_) info.velocityA = ca->body_->body->GetLinearVelocity();
      if (Collider2D* cb = b.get(); cb && cb->body_) info.velocityB = cb->body_->body->GetLinearVelocity();
      LazyInfo lazy{*this, &info, a.get(), nullptr};
      if (deliver) Dispatch(Kind::Exit, a, b, trigger, lazy);
    }
  }
  batch.clear();
  if (batch.capacity() > spare_.capacity()) spare_ = std::move(batch);

  if (!afterStep) return;
  const uint64_t epoch = GameObject::componentsEpoch();
  for (uint32_t id = 0; id < pairs_.size(); ++id) {
    Pair& p = pairs_[id];
    // A pair entered in step 12 gets only its Enter then; its first Stay follows step 13. Pairs
    // waiting after a rebuild get none until they touch again.
    if (!p.used || p.ended || p.waiting || !p.enterDelivered || p.enteredStep == step) continue;
    // Most resting pairs have no listener at all; skip them without a look at their objects.
    if (p.listenedEpoch != epoch) {
      Collider2D* a = p.a.get();
      Collider2D* b = p.b.get();
      p.listened = (a && Listened(*a)) || (b && Listened(*b));
      p.listenedEpoch = epoch;
    }
    if (!p.listened) continue;
    // Handles by reference: pairs are only created during steps, so the list
    // cannot move while components are called.
    LazyInfo lazy{*this, nullptr, p.a.get(), p.trigger || p.contacts.empty() ? nullptr : p.contacts.front()};
    Dispatch(Kind::Stay, p.a, p.b, p.trigger, lazy);
  }
}

void ContactTracker::Dispatch(Kind kind, const Handle<Collider2D>& a, const Handle<Collider2D>& b, bool trigger,
                              LazyInfo& info) {
  if (Collider2D* ca = a.get(); ca && b) DeliverSide(kind, *ca, b, trigger, info, true);
  // Looked up only after side a has been served, since its callbacks may have destroyed b.
  if (Collider2D* cb = b.get(); cb && a) DeliverSide(kind, *cb, a, trigger, info, false);
}

void ContactTracker::DeliverSide(Kind kind, Collider2D& self, const Handle<Collider2D>& other, bool trigger,
                                 LazyInfo& lazy, bool selfIsA) {
  if (!self.attached()) return;
  GameObject& own = self.gameObject();
  Rigidbody2D* rb = self.body_ ? self.body_->rigidbody.get() : self.FindRigidbody();
  // Null when the body is on the collider's own object, so that components there are not called
  // twice.
  GameObject* bodyObject = rb && rb->attached() && &rb->gameObject() != &own ? &rb->gameObject() : nullptr;

  Collision2D collision;
  bool built = false;
  for (int round = 0; round < 2; ++round) {
    GameObject* object = round == 0 ? &own : bodyObject;
    if (!object || object->pendingDestroy()) continue;
    ContactReceivers& cache = round == 0 ? self.receivers_ : rb->receivers_;
    const auto& cached = cache.Get(*object);
    if (cached.empty()) continue;
    const std::vector<Handle<Component>> receivers = cached;  // callbacks may add components
    for (const auto& h : receivers) {
      Component* c = h.get();
      // Checked anew for each component, because an earlier callback may have removed it or
      // destroyed the object.
      if (!c || c->pendingDestroyOrRemoved() || object->pendingDestroy()) continue;
      // An exit also reaches an object that is being deactivated.
      if (kind == Kind::Exit ? !c->enabled() : !c->isActiveAndEnabled()) continue;
      Collider2D* o = other.get();
      // Without the other collider there is nothing to report to the remaining components either,
      // so the whole side stops.
      if (!o || !o->attached()) return;
      Runtime& rt = Runtime::Current();
      if (trigger) {
        switch (kind) {
          case Kind::Enter: rt.Invoke(*c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(*o); }); break;
          case Kind::Stay: rt.Invoke(*c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(*o); }); break;
          case Kind::Exit: rt.Invoke(*c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(*o); }); break;
        }
        continue;
      }
      // Built for the first receiver that needs it and shared by the others on this side. Trigger
      // callbacks never get this far and so never cause a capture.
      if (!built) {
        const Info& info = lazy.Get();
        Rigidbody2D* otherRb = o->body_ ? o->body_->rigidbody.get() : o->FindRigidbody();
        collision.collider = Handle<Collider2D>(o);
        collision.otherCollider = Handle<Collider2D>(self);
        collision.rigidbody = Handle<Rigidbody2D>(otherRb);
        collision.otherRigidbody = Handle<Rigidbody2D>(rb);
        collision.gameObject =
            Handle<GameObject>(otherRb && otherRb->attached() ? &otherRb->gameObject() : &o->gameObject());
        // If this side moves at (3, 0) and the other is still, relativeVelocity is (-3, 0).
        const b2Vec2 mine = selfIsA ? info.velocityA : info.velocityB;
        const b2Vec2 theirs = selfIsA ? info.velocityB : info.velocityA;
        collision.relativeVelocity = FromB2(theirs - mine);
        collision.contactCount = kind == Kind::Exit ? 0 : info.count;
        for (int i = 0; i < collision.contactCount; ++i) {
          auto& cp = collision.contacts[static_cast<size_t>(i)];
          cp.point = FromB2(info.points[i]);
          // The stored normal runs from a to b, while a receiver expects it to point towards
          // itself. For a ball a lying on ground b, (0, -1) is stored and the ball is told (0, 1).
          cp.normal = FromB2(selfIsA ? -info.normal : info.normal);
          cp.separation = info.separations[i];
        }
        built = true;
      }
      switch (kind) {
        case Kind::Enter: rt.Invoke(*c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(collision); }); break;
        case Kind::Stay: rt.Invoke(*c, "OnCollisionStay2D", [&] { c->OnCollisionStay2D(collision); }); break;
        case Kind::Exit: rt.Invoke(*c, "OnCollisionExit2D", [&] { c->OnCollisionExit2D(collision); }); break;
      }
    }
  }
}

}  // namespace engine::physics
