/*
 * Runs a germ from hidden to washed off. PlayBacteria shows it and opens its contact area; the
 * first touch by a tool's tip closes the area, marks it cleaned, starts the sound and animations
 * and tells the controller. The animator's end event then comes back through FinishAnim.
 */
#include "game/games/care/Dentist/Bacteria.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/ToolsMovement.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace Dentist {

void Bacteria::Awake() {
  anim = Handle<Animator>(GetComponent<Animator>());
  col = Handle<CircleCollider2D>(GetComponent<CircleCollider2D>());
  rig = Handle<SkeletonAnimation>(gameObject().GetComponentInChildren<SkeletonAnimation>(true));
  if (CircleCollider2D* area = col.get()) area->SetEnabled(false);
  // The handler holds a handle instead of a raw pointer, so an event that arrives after the germ
  // is gone does nothing.
  Handle<Bacteria> self(this);
  if (Animator* a = anim.get())
    finishHandler_ = a->AddEventHandler("FinishAnim", [self](const AnimationEvent&) {
      if (Bacteria* b = self.get()) b->FinishAnim();
    });
}

void Bacteria::Start() {
  if (Controller* c = Controller::GetController()) bacteria = c->bacteriaSound;
}

void Bacteria::OnDestroy() {
  if (Animator* a = anim.get()) a->RemoveEventHandler(finishHandler_);
}

void Bacteria::PlayBacteria() {
  gameObject().SetActive(true);
  // Follows the activation on purpose: Awake looks up this area and switches it off, so enabling
  // it earlier could be undone.
  if (CircleCollider2D* area = col.get()) area->SetEnabled(true);
  cleaned = false;
}

void Bacteria::OnTriggerEnter2D(Collider2D& other) {
  if (cleaned || !ToolsMovement::IsTip(other)) return;
  if (CircleCollider2D* area = col.get()) area->SetEnabled(false);
  // Set before Switch is called, because AllPieceCleaned counts germs by this flag.
  cleaned = true;
  ManagerSound::PlayEffect(bacteria);
  if (SkeletonAnimation* r = rig.get()) r->SetAnimation(0, "idle_rip", true);
  if (Animator* a = anim.get()) a->Play(dir == 0 ? "Left" : "Right");
  if (Controller* c = Controller::GetController()) c->Switch();
}

void Bacteria::FinishAnim() {
  const auto& children = transform().children();
  if (!children.empty()) children.front()->gameObject().SetActive(false);
}

}  // namespace Dentist
