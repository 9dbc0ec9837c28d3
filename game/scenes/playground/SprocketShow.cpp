#include "game/scenes/playground/SprocketShow.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace playground {

void SprocketShow::Start() {
  auto* rig = gameObject().GetComponent<engine::SkeletonAnimation>();
  if (!rig) return;
  rig->SetAnimation(0, "idle", true);
  rig->SetAnimation(1, "blink", true);
  engine::Handle<SprocketShow> self(*this);
  rig->onEvent.Add([self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
    auto* show = self.get();
    if (!show || e.name != "roar") return;
    auto* skeleton = show->gameObject().GetComponent<engine::SkeletonAnimation>();
    auto* burst = show->roarBurst.get();
    if (!skeleton || !burst) return;
    engine::Vector3 at = burst->transform().position();
    engine::Vector2 head = skeleton->GetBoneWorldPosition("head");
    burst->transform().SetPosition({head.x, head.y + 0.6f, at.z});
    burst->Emit(show->burstCount);
    ++show->roars_;
    engine::Log::Info("Playground: Sprocket roars");
  });
}

void SprocketShow::OnPointerUpAsButton(const engine::PointerEventData&) {
  auto* rig = gameObject().GetComponent<engine::SkeletonAnimation>();
  if (!rig) return;
  rig->SetAnimation(0, "action", false);
  rig->AddAnimation(0, "idle", true, 0);
}

}  // namespace playground
