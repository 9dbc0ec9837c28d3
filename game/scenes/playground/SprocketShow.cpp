/*
 * Runs a rig on two looping tracks and listens for its events. A tap swaps track 0 to a one-shot
 * action, and an event named "roar" moves the particle burst to the head and fires it.
 */
#include "game/scenes/playground/SprocketShow.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/drawables/ParticleSystem.h"

namespace playground {

void SprocketShow::Start() {
  auto* skeleton = rig.get();
  if (!skeleton) return;
  skeleton->SetAnimation(0, "idle", true);
  skeleton->SetAnimation(1, "blink", true);
  // The listener holds a handle instead of `this`, so an event that arrives after the component is
  // gone does nothing.
  engine::Handle<SprocketShow> self(*this);
  skeleton->onEvent.Add([self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
    auto* show = self.get();
    if (!show || e.name != "roar") return;
    auto* posed = show->rig.get();
    auto* burst = show->roarBurst.get();
    if (!posed || !burst) return;
    engine::Vector3 at = burst->transform().position();
    engine::Vector2 head = posed->GetBoneWorldPosition("head");
    // Only x and y follow the head bone; z is kept so the burst stays at its depth.
    burst->transform().SetPosition({head.x, head.y + 0.6f, at.z});
    burst->Emit(show->burstCount);
    ++show->roars_;
    engine::Log::Info("Playground: Sprocket roars");
  });
}

void SprocketShow::OnPointerUpAsButton(const engine::PointerEventData&) {
  auto* skeleton = rig.get();
  if (!skeleton) return;
  skeleton->SetAnimation(0, "action", false);
  // Queued behind the action on track 0; the blink on track 1 runs on.
  skeleton->AddAnimation(0, "idle", true, 0);
}

}  // namespace playground
