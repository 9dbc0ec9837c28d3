/*
 * Turns pointer presses on a dentist's tool into grabs and releases at the Controller, which is
 * looked up at each call and may be absent. Only the tool that the controller has as currTool can
 * be taken, and a hold ends when the holding finger lifts or the component is disabled.
 * PrepareTool opens the body to grabbing, while Used shuts both colliders, puts the tool back at
 * startPos and retires it.
 */
#include "game/games/care/Dentist/ToolsMovement.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Dentist/Controller.h"

using namespace engine;

namespace Dentist {

bool ToolsMovement::IsTip(const Collider2D& collider) { return collider.gameObject().CompareTag(kTipTag); }

void ToolsMovement::Start() { startPos = transform().localPosition(); }

void ToolsMovement::OnDisable() {
  Controller* c = Controller::GetController();
  if (c && c->dragging && c->currTool == &gameObject()) c->ToolReleased(*this, false);
}

void ToolsMovement::OnPointerDown(const PointerEventData& data) {
  Controller* c = Controller::GetController();
  if (!c || c->dragging || c->currTool != &gameObject()) return;
  c->ToolGrabbed(*this, data.pointerId, data.worldPosition);
}

void ToolsMovement::OnPointerUp(const PointerEventData& data) {
  Controller* c = Controller::GetController();
  if (!c || !c->dragging || data.pointerId != c->holdingPointer || c->currTool != &gameObject()) return;
  c->ToolReleased(*this, true);
}

void ToolsMovement::PrepareTool() {
  if (BoxCollider2D* grab = bigCol.get()) grab->SetEnabled(true);
}

void ToolsMovement::Used() {
  if (BoxCollider2D* grab = bigCol.get()) grab->SetEnabled(false);
  if (BoxCollider2D* tip = littleCol.get()) tip->SetEnabled(false);
  transform().SetLocalPosition(startPos);
  // The object is fetched first, so that hiding it does not go through the component just given to
  // Destroy.
  GameObject& object = gameObject();
  Destroy(this);
  object.SetActive(false);
}

void ToolsMovement::ExitTool() {
  if (Controller* c = Controller::GetController()) c->StopAudios();
  if (ParticleSystem* p = particles.get()) p->Stop();
}

Vector3 ToolsMovement::tipPosition() const {
  if (BoxCollider2D* tip = littleCol.get()) return tip->transform().position();
  return transform().position();
}

}  // namespace Dentist
