#pragma once
// The Box2D world of one scene: its bodies, the layer filter, contact
// bookkeeping, and the step with the transform syncing around it.
//
// Before the step, bodies whose transform changed since they were last synced
// are teleported to it (a version number on each transform tells, so unmoved
// bodies cost one comparison). After the step, awake bodies that moved are
// written back to their transforms. Bodies whose object went to another scene
// are rebuilt in that scene's world.
//
// Box2D makes no contacts between a kinematic body and a static or kinematic
// one; so that triggers still see kinematic bodies, the world overlaps those
// pairs itself after the step when one of the two shapes is a trigger.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Scene;
}  // namespace engine

namespace engine::physics {

class PhysicsWorld final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  PhysicsWorld(Scene& scene, Vector2 gravity);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  b2World& world() { return world_; }
  const b2World& world() const { return world_; }
  Scene* scene() const { return scene_.get(); }
  // Identity of the scene, still valid for comparison after it is gone.
  const Scene* sceneKey() const { return sceneKey_; }
  bool live() const;
  Vector2 gravity() const;
  void SetGravity(Vector2 g);
  ContactTracker& contacts() { return contacts_; }
  const std::vector<std::unique_ptr<PhysicsBody>>& bodies() const { return bodies_; }

  PhysicsBody& CreateBody(const b2BodyDef& def, GameObject& owner, Rigidbody2D* rigidbody, Collider2D* collider);
  void DestroyBody(PhysicsBody& body);
  void SetBodyType(PhysicsBody& body, b2BodyType type);
  // A static body at the origin, for joints anchored to a world point.
  b2Body& Ground();

  // Pushes transforms moved by code to their bodies.
  void SyncTransforms();
  void Step(float dt, uint64_t step);
  // Delivers waiting contact events unless a step or an internal batch is under way.
  void AfterChange();
  // Moves every body whose object left this world's scene; the rest are dropped.
  void Evacuate();
  void RefilterAll();

  // Box2D callbacks.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  // Holds deliveries back while the world works through its bodies.
  class Hold {
   public:
    explicit Hold(PhysicsWorld& w) : w_(w) { ++w_.busy_; }
    ~Hold() { --w_.busy_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    PhysicsWorld& w_;
  };

 private:
  void SyncBody(PhysicsBody& body, GameObject& owner);
  void PreStep(float dt);
  void PostStep();
  void TriggerPass();
  void FixPlacements();

  b2World world_;
  Handle<Scene> scene_;
  const Scene* sceneKey_;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  b2Body* ground_ = nullptr;
  ContactTracker contacts_;
  int busy_ = 0;
  int kinematicBodies_ = 0;
  uint64_t step_ = 0;
  // Found during a pass over the bodies, handled after it.
  std::vector<Handle<Collider2D>> misplaced_;
  std::vector<Handle<Rigidbody2D>> movedBodies_;
  std::vector<Handle<Collider2D>> movedColliders_;
};

}  // namespace engine::physics
