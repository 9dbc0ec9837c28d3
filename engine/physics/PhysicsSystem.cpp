/*
 * Keeps one physics world per scene and advances them together on the runtime's fixed step. For
 * creates the system on first use and subscribes it to scene unloads; Install also hooks it to the
 * fixed step. WorldFor makes a scene's world on demand, and that world goes when its scene unloads
 * or, failing that, when the next step finds it dead.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SpringJoint2D.h"

namespace engine {

namespace {

// The runtime's service: the system, shared with its hook and listener, which
// hold it weakly.
struct PhysicsOfRun {
  std::shared_ptr<PhysicsSystem> system;
};

}  // namespace

PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtime_(runtime) {}

PhysicsSystem::~PhysicsSystem() {
  if (hookId_) runtime_.RemoveHook(hookId_);
  if (unloadListener_) runtime_.scenes().sceneUnloaded.Remove(unloadListener_);
  while (!worlds_.empty()) worlds_.pop_back();
}

PhysicsSystem& PhysicsSystem::For(Runtime& runtime) {
  PhysicsOfRun& slot = runtime.Service<PhysicsOfRun>();
  if (slot.system) return *slot.system;
  // Runs once per runtime, so settings changed before the system's first use are lost, while later
  // calls leave them alone.
  Physics2D::ResetSettings();
  slot.system = std::shared_ptr<PhysicsSystem>(new PhysicsSystem(runtime));
  // The callback holds the system weakly: a strong reference would keep it alive, and its
  // destructor, which removes this listener, could not run.
  std::weak_ptr<PhysicsSystem> weak = slot.system;
  slot.system->unloadListener_ = runtime.scenes().sceneUnloaded.Add([weak](Scene& scene) {
    if (auto sys = weak.lock()) sys->OnSceneUnloaded(scene);
  });
  return *slot.system;
}

PhysicsSystem& PhysicsSystem::Install(Runtime& runtime) {
  PhysicsSystem& sys = For(runtime);
  // A second Install must not add a second hook, or each fixed step would advance physics twice.
  if (!sys.hookId_) {
    std::weak_ptr<PhysicsSystem> weak = runtime.Service<PhysicsOfRun>().system;
    sys.hookId_ = runtime.AddHook(FrameStage::FixedStep, [weak] {
      if (auto s = weak.lock()) s->Step(Time::fixedDeltaTime);
    });
  }
  return sys;
}

PhysicsSystem& PhysicsSystem::Get() { return For(Runtime::Current()); }

// Unlike Get, creates nothing: null without a current runtime or before the system exists.
PhysicsSystem* PhysicsSystem::Find() {
  Runtime* rt = Runtime::TryCurrent();
  PhysicsOfRun* slot = rt ? rt->FindService<PhysicsOfRun>() : nullptr;
  return slot ? slot->system.get() : nullptr;
}

physics::PhysicsWorld* PhysicsSystem::FindWorld(const Scene& scene) const {
  for (auto& w : worlds_)
    if (w->sceneKey() == &scene && w->scene()) return w.get();
  return nullptr;
}

physics::PhysicsWorld& PhysicsSystem::WorldFor(Scene& scene) {
  if (physics::PhysicsWorld* w = FindWorld(scene)) return *w;
  // A dead scene's world may still hold the address a new scene now has.
  for (size_t i = 0; i < worlds_.size(); ++i)
    if (worlds_[i]->sceneKey() == &scene) {
      // Left in the list, the stale world would share its key with the new one, and
      // OnSceneUnloaded, which drops the first match, would take the wrong one.
      DropWorld(i);
      break;
    }
  worlds_.push_back(std::make_unique<physics::PhysicsWorld>(scene, Physics2D::defaultGravity));
  return *worlds_.back();
}

void PhysicsSystem::DropWorld(size_t index) {
  // The world is taken out of the list first, so nothing moves back into it.
  std::unique_ptr<physics::PhysicsWorld> world = std::move(worlds_[index]);
  worlds_.erase(worlds_.begin() + static_cast<std::ptrdiff_t>(index));
  world->Evacuate();
}

void PhysicsSystem::OnSceneUnloaded(Scene& scene) {
  for (size_t i = 0; i < worlds_.size(); ++i)
    if (worlds_[i]->sceneKey() == &scene) {
      DropWorld(i);
      return;
    }
}

void PhysicsSystem::DropDeadWorlds() {
  // Goes backwards so removals don't shift unvisited slots; the size is checked again in case
  // dropping one world removes others too.
  for (size_t i = worlds_.size(); i-- > 0;)
    if (i < worlds_.size() && !worlds_[i]->live()) DropWorld(i);
}

void PhysicsSystem::AddJoint(SpringJoint2D& joint) {
  for (auto& h : joints_)
    if (h.get() == &joint) return;
  joints_.emplace_back(joint);
}

void PhysicsSystem::Step(float dt) {
  // Written as a negation so NaN is rejected along with zero and negative steps; the step count
  // then stays put.
  if (!(dt > 0)) return;
  ++stepCount_;
  DropDeadWorlds();
  std::erase_if(joints_, [](const Handle<SpringJoint2D>& h) { return !h; });
  // Goes by index because a joint added during the loop may reallocate the list, and checks each
  // handle because a joint may die after the purge above.
  for (size_t i = 0; i < joints_.size(); ++i)
    if (SpringJoint2D* j = joints_[i].get()) j->BeforeStep();
  for (size_t i = 0; i < worlds_.size(); ++i) worlds_[i]->Step(dt, stepCount_);
  for (size_t i = 0; i < joints_.size(); ++i)
    if (SpringJoint2D* j = joints_[i].get()) j->AfterStep(dt);
}

void PhysicsSystem::RefilterAll() {
  for (auto& w : worlds_) w->RefilterAll();
}

}  // namespace engine
