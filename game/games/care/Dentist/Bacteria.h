#pragma once
// A germ that hid under a caries spot. In phase 5 the water gun's spray hits
// it: it goes dizzy ("idle_rip" on its rig) and is washed off to its side
// ("Left" or "Right" on its animator, whose end event "FinishAnim" hides it).
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CircleCollider2D.h"

namespace Dentist {

class Bacteria : public engine::Component {
 public:
  int dir = 0;  // scene: 0 leaves to the left, anything else to the right
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::CircleCollider2D> col;
  std::shared_ptr<engine::AudioClip> bacteria;
  engine::Handle<engine::SkeletonAnimation> rig;
  bool cleaned = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void PlayBacteria();
  void FinishAnim();

 private:
  int finishHandler_ = 0;
};

}  // namespace Dentist
