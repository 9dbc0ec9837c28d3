/*
 * Passes touches on a tool to the controller, which holds the shared drag state: the current tool,
 * whether it is held and by which finger. Only the current tool can be grabbed, and only that
 * finger lets it go. The two routines tilt the tool to its working angle and back.
 */
#include "game/games/care/Medical/ToolMovement.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "game/games/care/Medical/Controller.h"

using namespace engine;

namespace Medical {

void ToolMovement::Start() { startAngle = transform().localRotation(); }

// Passes false where a lifted finger passes true, so the controller can tell the two endings
// apart.
void ToolMovement::OnDisable() {
  Controller* c = Controller::controller().get();
  if (c && c->isDragging && c->currTool == this) c->ToolReleased(*this, false);
}

void ToolMovement::OnPointerDown(const PointerEventData& data) {
  Controller* c = Controller::controller().get();
  if (onlyInteract || !c || c->isDragging || c->currTool != this) return;
  c->ToolGrabbed(*this, data.pointerId, data.worldPosition);
}

void ToolMovement::OnPointerUp(const PointerEventData& data) {
  Controller* c = Controller::controller().get();
  if (onlyInteract || !c || !c->isDragging || data.pointerId != c->holdingPointer || c->currTool != this) return;
  c->ToolReleased(*this, true);
}

// A running effect is not restarted, but the sound request goes out on every call.
void ToolMovement::PlayParticle() {
  if (ParticleSystem* p = particles.get(); p && !p->isPlaying()) p->Play();
  if (!soundTool)
    if (Controller* c = Controller::controller().get()) c->PlaySoundTool();
}

void ToolMovement::StopParticle() {
  if (!soundTool)
    if (Controller* c = Controller::controller().get()) c->StopSoundTool(0.7f);
  if (ParticleSystem* p = particles.get()) p->Stop();
}

void ToolMovement::Glow(bool on) {
  if (GameObject* g = glow.get()) g->SetActive(on);
}

// Starts from the present angle, so a turn cut short goes on without a jump. From 0 to -30 over
// 0.5 s, it is at -15 after 0.25 s; the clamp makes it end exactly on the angle.
Routine ToolMovement::Rotation() {
  const float from = transform().localRotation();
  for (float t = 0; t < rotationDur;) {
    t += Time::deltaTime;
    transform().SetLocalRotation(from + (angleRot - from) * std::clamp(t / rotationDur, 0.0f, 1.0f));
    co_await NextFrame{};
  }
  canSound = true;
  if (Controller* c = Controller::controller().get(); c && c->currPhase != Controller::ESPIGAS)
    if (ParticleSystem* p = particles.get(); p && soundTool) p->Play();
}

Routine ToolMovement::CounterRotation() {
  if (ParticleSystem* p = particles.get()) p->Stop();
  const float from = transform().localRotation();
  for (float t = 0; t < rotationDur;) {
    t += Time::deltaTime;
    transform().SetLocalRotation(from + (startAngle - from) * std::clamp(t / rotationDur, 0.0f, 1.0f));
    co_await NextFrame{};
  }
  canSound = false;
}

}  // namespace Medical
