/*
 * Drags the hose or the toothbrush with one finger and tells the controller when washing starts
 * and stops. A press picks the tool up in its own step, Update follows the finger, and every way
 * of losing it ends in Release, which undoes what the press did.
 */
#include "game/games/care/Teeth/BrushTooth.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerSpaces.h"
#include "game/games/care/Teeth/Controller.h"

using namespace engine;

namespace Teeth {

void BrushTooth::Awake() { col = Handle<BoxCollider2D>(GetComponent<BoxCollider2D>()); }

void BrushTooth::Start() { startPos = transform().localPosition(); }

void BrushTooth::OnPointerDown(const PointerEventData& data) {
  Controller* c = Controller::GetController();
  if (!c || !c->startGame || clicked || c->gameFinished) return;
  // Each tool works in its own step only.
  if (c->currentLevel != (isHose ? TEETH_VIRUS : TEETH_BRUSH)) return;
  clicked = true;
  pointer = data.pointerId;
  // The area is off while the tool is held, so the lift may not arrive as an event here; Update
  // watches the finger for that reason.
  if (BoxCollider2D* area = col.get()) area->SetEnabled(false);
  c->Glow(-1);
  const Vector3 at = transform().position();
  // Keeps the grip point: a tool at x 2 taken at x 1.5 has offset 0.5, so it doesn't jump to the
  // finger.
  offset = {at.x - data.worldPosition.x, at.y - data.worldPosition.y, 0};
  if (isHose) {
    if (ParticleSystem* water = ps.get()) water->Play();
    mss = ManagerSound::PlaySound(c->hoseAudio, true, 1, ManagerSound::FLAG_PRIORITY_LOW, ManagerSound::TYPE_EFFECT);
    // The hose washes from the moment it is taken. The brush only gets its head collider switched
    // on, and brushing waits for that to touch the teeth.
    c->StartBrushing();
  } else if (BoxCollider2D* head = c->brushCollider.get()) {
    head->SetEnabled(true);
  }
}

void BrushTooth::Update() {
  if (!clicked) return;
  const InputSystem* input = InputSystem::Current();
  const PointerState* finger = input ? input->pointer(pointer) : nullptr;
  // The finger went without its lift reaching the tool (lifted outside it).
  if (!finger || !finger->pressed) {
    Release();
    return;
  }
  if (auto world = PointerSpaces::WindowToWorld(finger->position))
    transform().SetPosition({world->x + offset.x, world->y + offset.y, 0});
}

void BrushTooth::OnPointerUp(const PointerEventData& data) {
  if (clicked && data.pointerId == pointer) Release();
}

void BrushTooth::Release() {
  // The lift, the lost finger and OnDisable can all lead here; only the first call does the work.
  if (!clicked) return;
  clicked = false;
  Controller* c = Controller::GetController();
  if (c) {
    c->StopBrushing();
    if (!c->gameFinished) c->Glow(c->currentLevel);
    if (!isHose)
      if (BoxCollider2D* head = c->brushCollider.get()) head->SetEnabled(false);
  }
  transform().SetLocalPosition(startPos);
  if (BoxCollider2D* area = col.get()) area->SetEnabled(true);
  if (isHose)
    if (ParticleSystem* water = ps.get()) water->Stop();
  if (ManagerSoundSource* s = mss.get()) s->Stop(0.15f);
  mss = {};
}

void BrushTooth::OnDisable() {
  Release();
  if (ManagerSoundSource* s = mss.get()) s->Stop(0);
  mss = {};
}

}  // namespace Teeth
