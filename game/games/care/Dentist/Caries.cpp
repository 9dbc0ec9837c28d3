/*
 * Feeds contact between a tool's tip and a caries spot into the controller's cleaning step.
 * Entering stores the spot's opacity, staying passes it to IsCleanning while the phase and the
 * spot's state allow, and leaving stops the current tool's effect.
 */
#include "game/games/care/Dentist/Caries.h"

#include "engine/core/GameObject.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/ToolsMovement.h"

using namespace engine;

namespace Dentist {

void Caries::Awake() {
  // The base call finds the contact area that StartClean and Cleaned switch on and off.
  Clean::Awake();
  if (!cariesPiece) cariesPiece = Handle<SpriteRenderer>(GetComponent<SpriteRenderer>());
}

void Caries::Start() {
  // Replaces the base Start, so the rubbing time comes from secondPhaseTime instead of cleanTime.
  if (Controller* c = Controller::GetController()) timer = c->secondPhaseTime;
}

void Caries::OnTriggerEnter2D(Collider2D& other) {
  if (!ToolsMovement::IsTip(other)) return;
  if (SpriteRenderer* s = cariesPiece.get()) alpha = s->color.a;
}

void Caries::OnTriggerStay2D(Collider2D& other) {
  Controller* c = Controller::GetController();
  if (!c || !ToolsMovement::IsTip(other)) return;
  if (c->currPhase != Controller::TALADRO && c->currPhase != Controller::LASER) return;
  if (cleaned || !ready) return;
  if (SpriteRenderer* s = cariesPiece.get()) c->IsCleanning(*this, *s, alpha, c->secondPhaseTime);
  if (c->currPhase == Controller::TALADRO) c->Vibrate();
}

void Caries::OnTriggerExit2D(Collider2D& other) {
  Controller* c = Controller::GetController();
  if (!c || !ToolsMovement::IsTip(other)) return;
  // currPhase is used as an index into Tools, so it is checked against both ends first.
  if (c->currPhase < 0 || c->currPhase >= static_cast<int>(c->Tools.size())) return;
  if (ToolsMovement* tool = c->Tools[static_cast<size_t>(c->currPhase)].get())
    if (ParticleSystem* p = tool->particles.get()) p->Stop();
}

}  // namespace Dentist
