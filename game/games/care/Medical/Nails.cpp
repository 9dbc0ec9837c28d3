/*
 * Fades the slots of a claw's rig while the tool rubs it, in two rounds. ParepareNail loads the
 * dirt and ResetClean the film into current, and both refill the time and switch the area on.
 * Entering notes the opacity, staying lowers it, and a clean claw reports to
 * Controller::CheckAllNails, which needs every claw before the game moves on.
 */
#include "game/games/care/Medical/Nails.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/Hand.h"
#include "game/games/care/Medical/Controller.h"
#include "game/games/care/Medical/ToolMovement.h"

using namespace engine;

namespace Medical {
namespace {

bool IsClawTool(const Collider2D& other) { return other.gameObject().name == "LittleMedicinalColl"; }

SkeletonAnimation* Rig() {
  Controller* c = Controller::controller().get();
  return c ? c->nutmeg.get() : nullptr;
}

}  // namespace

void Nails::Awake() {
  if (!col) col = Handle<BoxCollider2D>(GetComponent<BoxCollider2D>());
}

void Nails::Start() {
  if (SkeletonAnimation* rig = Rig()) {
    for (const std::string& slot : dirtyCepillo) rig->SetSlotAlpha(slot, 1);
    for (const std::string& slot : dirtyPulido) rig->SetSlotAlpha(slot, 1);
  }
  if (Controller* c = Controller::controller().get()) time = c->timeNails;
  // Inactive until it is needed; the slots were made opaque first.
  gameObject().SetActive(false);
}

void Nails::ParepareNail() {
  current = dirtyCepillo;
  phaseOne = true;
  cleaned = false;
  if (Controller* c = Controller::controller().get()) time = c->timeNails;
  if (BoxCollider2D* area = col.get()) area->SetEnabled(true);
}

void Nails::ResetClean() {
  current = dirtyPulido;
  phaseOne = false;
  cleaned = false;
  if (Controller* c = Controller::controller().get()) time = c->timeNails;
  if (BoxCollider2D* area = col.get()) area->SetEnabled(true);
}

void Nails::OnTriggerEnter2D(Collider2D& other) {
  Controller* c = Controller::controller().get();
  // current is empty before a round is prepared and after cleaning, and front() below needs an
  // entry.
  if (!c || !IsClawTool(other) || cleaned || current.empty()) return;
  if (ToolMovement* tool = c->currTool.get()) tool->PlayParticle();
  desiredalpha = 0;
  // The first slot's opacity stands for the whole set.
  if (SkeletonAnimation* rig = Rig()) alpha = rig->GetSlotColor(current.front()).a;
}

void Nails::OnTriggerStay2D(Collider2D& other) {
  if (!IsClawTool(other) || cleaned || current.empty()) return;
  Removingalpha();
}

void Nails::OnTriggerExit2D(Collider2D& other) {
  Controller* c = Controller::controller().get();
  if (!c || !IsClawTool(other)) return;
  if (ToolMovement* tool = c->currTool.get()) tool->StopParticle();
}

void Nails::Removingalpha() {
  Controller* c = Controller::controller().get();
  SkeletonAnimation* rig = Rig();
  if (!c || !rig) return;
  // Each touch fades from the opacity it found, by the share of the
  // rubbing time already spent in all.
  time -= Time::deltaTime;
  c->PlaySoundTool();  // the claw tool's sound keeps going while it rubs
  // With timeNails at 3, rubbing for 1.5 seconds gives k = 0.5 and opacity 0.5. A new touch starts
  // from that 0.5, and with 1.2 seconds left k is 0.6, giving 0.5 * 0.4 = 0.2.
  const float k = std::clamp(1 - time / c->timeNails, 0.0f, 1.0f);
  for (const std::string& slot : current) rig->SetSlotAlpha(slot, alpha + (desiredalpha - alpha) * k);
  if (rig->GetSlotColor(current.front()).a < 0.1f) {
    // Must come before the check, which counts this claw by its cleaned flag.
    Cleaned();
    c->CheckAllNails(phaseOne);
  }
}

void Nails::Cleaned() {
  Controller* c = Controller::controller().get();
  if (!c) return;
  if (Hand* h = c->hand.get()) h->gameObject().SetActive(false);
  if (BoxCollider2D* area = col.get()) area->SetEnabled(false);
  c->Stars(7, transform().position());
  cleaned = true;
  // Takes away the remaining tenth; the names are needed here, so current is cleared afterwards.
  if (SkeletonAnimation* rig = Rig())
    for (const std::string& slot : current) rig->SetSlotAlpha(slot, 0);
  current.clear();
  if (!phaseOne)
    if (ParticleSystem* sparkle = particles.get()) sparkle->Play();
  if (ToolMovement* tool = c->currTool.get()) tool->StopParticle();
}

}  // namespace Medical
