#pragma once
// The physics of one runtime: a Box2D world per scene (made when the scene's
// first body needs it, gone with the scene), stepped at every fixed step.
// Install joins the runtime's FixedStep stage, after FixedUpdate; each step
// syncs moved transforms to bodies, simulates, writes bodies back to their
// transforms and then delivers the contact callbacks.
//
// Components reach the system of the current runtime through Get(), which
// makes it on first use; only an installed system steps. It is a service of
// its runtime and goes with it. A system made for a new runtime resets the
// Physics2D settings, so set them after Install.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Runtime;
class Scene;
class SpringJoint2D;

namespace physics {
class PhysicsWorld;
}

class PhysicsSystem {
 public:
  // Idempotent: a second call for the same runtime returns the same system.
  static PhysicsSystem& Install(Runtime& runtime);
  // The current runtime's system (made if missing; not stepped unless installed).
  static PhysicsSystem& Get();
  // The current runtime's system if it has one.
  static PhysicsSystem* Find();

  ~PhysicsSystem();
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  bool installed() const { return hookId_ != 0; }
  // One fixed step of every world (the FixedStep hook calls it with Time::fixedDeltaTime).
  void Step(float dt);
  uint64_t stepCount() const { return stepCount_; }

  physics::PhysicsWorld& WorldFor(Scene& scene);
  physics::PhysicsWorld* FindWorld(const Scene& scene) const;
  const std::vector<std::unique_ptr<physics::PhysicsWorld>>& worlds() const { return worlds_; }
  // After a change to the layer collision matrix.
  void RefilterAll();

  void AddJoint(SpringJoint2D& joint);

 private:
  PhysicsSystem(Runtime& runtime);
  static PhysicsSystem& For(Runtime& runtime);
  void OnSceneUnloaded(Scene& scene);
  void DropDeadWorlds();
  void DropWorld(size_t index);

  Runtime& runtime_;  // its owner, which outlives it
  int hookId_ = 0;
  int unloadListener_ = 0;
  uint64_t stepCount_ = 0;
  std::vector<std::unique_ptr<physics::PhysicsWorld>> worlds_;
  std::vector<Handle<SpringJoint2D>> joints_;
};

}  // namespace engine
