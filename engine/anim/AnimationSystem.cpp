/*
 * Advances animation once per frame. Install adds a hook to a runtime that calls Step, which walks
 * the animators first and the skeletons second, so changes made by animators are in place before
 * skeletons move. Each component is checked again when its turn comes and advanced through
 * Guarded.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<uint64_t>& InstalledRuntimes() {
  static std::vector<uint64_t> ids;
  return ids;
}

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
  // A second hook would advance everything twice per frame.
  if (IsInstalled(runtime)) return;
  InstalledRuntimes().push_back(runtime.id());
  runtime.AddHook(FrameStage::Animation, [] { Step(); });
}

bool AnimationSystem::IsInstalled(const Runtime& runtime) {
  const auto& ids = InstalledRuntimes();
  return std::find(ids.begin(), ids.end(), runtime.id()) != ids.end();
}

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
