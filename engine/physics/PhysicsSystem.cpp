/*
 * Keeps the one current physics system, tied to a runtime by id, and steps the worlds of its
 * scenes. For replaces the system when the runtime changes; Install also hooks it into FixedStep,
 * while Get leaves it unhooked. A step drops dead worlds and joints, lets joints prepare, steps
 * the worlds and then lets the joints finish. Worlds are made on demand by WorldFor and leave on
 * scene unload or at the next step.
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

PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtimeId_(runtime.id()) {}

PhysicsSystem::~PhysicsSystem() {
  // Leave the runtime's hook and event only if that runtime is still running.
  if (Runtime* rt = Runtime::TryCurrent(); rt && rt->id() == runtimeId_) {
    if (hookId_) rt->RemoveHook(hookId_);
    if (unloadListener_) rt->scenes().sceneUnloaded.Remove(unloadListener_);
  }
  while (!worlds_.empty()) worlds_.pop_back();
}

PhysicsSystem& PhysicsSystem::For(Runtime& runtime) {
  if (current_ && current_->runtimeId_ == runtime.id()) return *current_;
  // The old system is destroyed before the settings are reset, so its teardown still sees the old
  // values.
  current_.reset();
  Physics2D::ResetSettings();
  current_ = std::shared_ptr<PhysicsSystem>(new PhysicsSystem(runtime));
  // The callbacks hold weak pointers, so current_ alone decides how long the system lives and a
  // late call does nothing.
  std::weak_ptr<PhysicsSystem> weak = current_;
  current_->unloadListener_ = runtime.scenes().sceneUnloaded.Add([weak](Scene& scene) {
    if (auto sys = weak.lock()) sys->OnSceneUnloaded(scene);
  });
  return *current_;
}

PhysicsSystem& PhysicsSystem::Install(Runtime& runtime) {
  PhysicsSystem& sys = For(runtime);
  // The system may already exist through Get without a hook, so the hook is checked separately; a
  // second one would step twice per frame stage.
  if (!sys.hookId_) {
    std::weak_ptr<PhysicsSystem> weak = current_;
    sys.hookId_ = runtime.AddHook(FrameStage::FixedStep, [weak] {
      if (auto s = weak.lock()) s->Step(Time::fixedDeltaTime);
    });
  }
  return sys;
}

PhysicsSystem& PhysicsSystem::Get() { return For(Runtime::Current()); }

PhysicsSystem* PhysicsSystem::Find() {
  Runtime* rt = Runtime::TryCurrent();
  return rt && current_ && current_->runtimeId_ == rt->id() ? current_.get() : nullptr;
}

physics::PhysicsWorld* PhysicsSystem::FindWorld(const Scene& scene) const {
  // The address alone is not enough, as a new scene can reuse that of a dead one.
  for (auto& w : worlds_)
    if (w->sceneKey() == &scene && w->scene()) return w.get();
  return nullptr;
}

physics::PhysicsWorld& PhysicsSystem::WorldFor(Scene& scene) {
  if (physics::PhysicsWorld* w = FindWorld(scene)) return *w;
  // A dead scene's world may still hold the address a new scene now has.
  for (size_t i = 0; i < worlds_.size(); ++i)
    if (worlds_[i]->sceneKey() == &scene) {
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
  // Runs backwards so that erasing skips no entry, and checks the bound again in case the list
  // shrank by more than one.
  for (size_t i = worlds_.size(); i-- > 0;)
    if (i < worlds_.size() && !worlds_[i]->live()) DropWorld(i);
}

void PhysicsSystem::AddJoint(SpringJoint2D& joint) {
  for (auto& h : joints_)
    if (h.get() == &joint) return;
  joints_.emplace_back(joint);
}

void PhysicsSystem::Step(float dt) {
  // Zero, negative and NaN steps are ignored and do not count in stepCount.
  if (!(dt > 0)) return;
  ++stepCount_;
  DropDeadWorlds();
  std::erase_if(joints_, [](const Handle<SpringJoint2D>& h) { return !h; });
  // These loops use an index and read the size each time, so joints or worlds added by a call
  // inside cannot invalidate an iterator.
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
