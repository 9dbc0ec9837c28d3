#pragma once
// Joins animation to the frame: in the runtime's Animation stage (after
// LateUpdate, before drawing) every active Animator, then every active
// SkeletonAnimation, advances by the frame time (Time::deltaTime, or
// Time::unscaledDeltaTime for those set to unscaled time), in creation order.
//
//   engine::AnimationSystem::Install(runtime);   // once, after making the runtime
#include <cstdint>

namespace engine {

class Runtime;

class AnimationSystem {
 public:
  // Idempotent: a second call for the same runtime changes nothing.
  static void Install(Runtime& runtime);
  static bool IsInstalled(const Runtime& runtime);
  // One Animation stage by hand (the installed hook calls it).
  static void Step();
};

}  // namespace engine
