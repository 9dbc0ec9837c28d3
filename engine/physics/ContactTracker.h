#pragma once
// Contact bookkeeping between colliders. Box2D reports touches per shape pair
// (a line touches a ball on several segments); here they are counted per
// collider pair, so a pair enters on its first touch and exits on its last.
// Events wait in a queue and are delivered after the step (or right after a
// change made outside a step, such as disabling a collider), to every
// component of both objects and of their bodies' objects when those differ.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Collider2D;
class Component;
class GameObject;
}  // namespace engine

namespace engine::physics {

class ContactTracker {
 public:
  // `contact` is null for touches found by the world's own trigger pass.
  void Touch(Collider2D& a, Collider2D& b, b2Contact* contact, uint64_t step);
  void Untouch(Collider2D& a, Collider2D& b, b2Contact* contact);
  // Own-pass pairs not touched in this step end.
  void EndUnseenPassPairs(uint64_t step);
  // While a collider rebuilds its shapes, pairs that lose their last touch wait
  // for the next step instead of ending.
  void BeginRebuild(Collider2D& c) { rebuilding_ = &c; }
  void EndRebuild() { rebuilding_ = nullptr; }
  void EndWaitingPairs();
  // Ends every pair of a collider that leaves (its shapes are already gone).
  void EndAll(Collider2D& c);

  bool AreTouching(const Collider2D& a, const Collider2D& b) const;
  std::vector<Collider2D*> TouchingColliders(const Collider2D& c) const;
  bool hasPassPairs() const { return passPairs_ > 0; }
  bool hasQueuedEvents() const { return !queue_.empty(); }

  // Delivers the queue; after a step also "stay" for every pair that was
  // already touching before it.
  void Deliver(bool afterStep, uint64_t step);

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Info {
    b2Vec2 points[b2_maxManifoldPoints];
    float separations[b2_maxManifoldPoints];
    int count = 0;
    b2Vec2 normal{0, 0};  // from a to b
    b2Vec2 velocityA{0, 0}, velocityB{0, 0};
  };
  struct Pair {
    Handle<Collider2D> a, b;
    std::vector<b2Contact*> contacts;
    Info begin;
    uint32_t generation = 0;
    int touching = 0;
    uint64_t enteredStep = 0;
    uint64_t passSeen = 0;
    uint64_t listenedEpoch = static_cast<uint64_t>(-1);  // components epoch `listened` was worked out in
    bool listened = false;                               // some component of either side takes callbacks
    bool used = false;
    bool ended = false;
    bool trigger = false;
    bool enterDelivered = false;
    bool pass = false;     // touched by the world's own trigger pass
    bool waiting = false;  // lost its touches during a rebuild
  };
  struct Event {
    Kind kind;
    uint32_t pair;
    uint32_t generation;
  };

  static bool Listened(Collider2D& c);
  uint32_t Find(const Collider2D& a, const Collider2D& b) const;
  uint32_t Create(Collider2D& a, Collider2D& b, uint64_t step);
  void End(uint32_t id);
  void Free(uint32_t id);
  struct LazyInfo;
  void Capture(const Collider2D* a, b2Contact* contact, Info& out) const;
  void Dispatch(Kind kind, const Handle<Collider2D>& a, const Handle<Collider2D>& b, bool trigger, LazyInfo& info);
  void DeliverSide(Kind kind, Collider2D& self, const Handle<Collider2D>& other, bool trigger, LazyInfo& info,
                   bool selfIsA);

  std::vector<Pair> pairs_;
  std::vector<uint32_t> free_;
  std::vector<Event> queue_;
  std::vector<Event> spare_;
  Collider2D* rebuilding_ = nullptr;
  int passPairs_ = 0;
  int waitingPairs_ = 0;
};

}  // namespace engine::physics
