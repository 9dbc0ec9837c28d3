/*
 * Start looks up the rig once; each touch restarts the named animation on track 0 and queues a
 * looping "idle" behind it.
 */
#include "game/menus/PlayAnimation.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void PlayAnimation::Start() { anim = GetComponent<engine::SkeletonAnimation>(); }

void PlayAnimation::OnPointerDown(const engine::PointerEventData&) {
  auto* skeleton = anim.get();
  if (!skeleton) return;
  skeleton->SetAnimation(0, animationName, false);
  skeleton->AddAnimation(0, "idle", true, 0);
}
