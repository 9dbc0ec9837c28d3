#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Marks a runtime whose Animation stage steps the animators.
struct Installed {};

// A snapshot, so that animators made or destroyed by event handlers do not
// upset the walk; new ones start in the next frame.
template <class C, class F>
void Guarded(C& c, F&& f) {
  // Without a current runtime the function is called directly, and an exception then reaches the
  // caller of Step.
  if (Runtime* rt = Runtime::TryCurrent())
    rt->Invoke(c, "animation", std::forward<F>(f));
  else
    f();
}

template <class T>
std::vector<Handle<T>> Snapshot(const std::vector<T*>& all) {
  std::vector<Handle<T>> out;
  out.reserve(all.size());
  for (T* t : all) out.emplace_back(t);
  return out;
}

}  // namespace

void AnimationSystem::Install(Runtime& runtime) {
  if (IsInstalled(runtime)) return;
  runtime.Service<Installed>();
  runtime.AddHook(FrameStage::Animation, [] { Step(); });
}

bool AnimationSystem::IsInstalled(const Runtime& runtime) { return runtime.FindService<Installed>() != nullptr; }

void AnimationSystem::Step() {
  for (auto& h : Snapshot(Animator::all())) {
    Animator* a = h.get();
    // Checked at its turn, not when the snapshot is made, because a handler run by an earlier
    // animator may have destroyed, detached or disabled this one.
    if (!a || !a->attached() || !a->isActiveAndEnabled() || a->pendingDestroyOrRemoved()) continue;
    float dt = a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    Guarded(*a, [&] { a->Advance(dt); });
  }
  for (auto& h : Snapshot(SkeletonAnimation::all())) {
    SkeletonAnimation* s = h.get();
    if (!s || !s->attached() || !s->isActiveAndEnabled() || s->pendingDestroyOrRemoved()) continue;
    float dt = s->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    Guarded(*s, [&] { s->Advance(dt); });
  }
}

}  // namespace engine
