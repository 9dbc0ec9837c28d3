/*
 * Moves the glass along x with one finger until it passes finalX, then starts the rinse. A press
 * is accepted in the TEETH_RINSE step only; Update does the pushing and also notices a finger that
 * went away without its lift reaching the glass.
 */
#include "game/games/care/Teeth/Bucket.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerSpaces.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Teeth/Controller.h"

using namespace engine;

namespace Teeth {

// The controller hides the glass at the start and shows it for the rinse, so the left limit is
// read again whenever it appears.
void Bucket::OnEnable() { initialX = transform().position().x; }

void Bucket::OnPointerDown(const PointerEventData& data) {
  Controller* c = Controller::GetController();
  if (!c || isDragging || c->currentLevel != TEETH_RINSE || c->gameFinished) return;
  offset = transform().position().x - data.worldPosition.x;
  pointer = data.pointerId;
  isDragging = true;
  if (Controller* game = Controller::GetController()) game->Glow(-1);
}

void Bucket::OnPointerUp(const PointerEventData& data) {
  if (isDragging && data.pointerId == pointer) LetGo();
}

void Bucket::LetGo() {
  isDragging = false;
  // Let go short of the patient: it glows again to be taken.
  if (Controller* c = Controller::GetController(); c && c->currentLevel == TEETH_RINSE) c->Glow(TEETH_RINSE);
}

void Bucket::Update() {
  if (!isDragging) return;
  const InputSystem* input = InputSystem::Current();
  const PointerState* finger = input ? input->pointer(pointer) : nullptr;
  if (!finger || !finger->pressed) {
    LetGo();
    return;
  }
  auto world = PointerSpaces::WindowToWorld(finger->position);
  if (!world) return;
  Vector3 at = transform().position();
  // With offset 0.5 and initialX -3, a finger at -4 asks for -3.5 and the glass stays at -3.
  at.x = std::max(world->x + offset, initialX);
  at.z = 0;
  // LetGo is not used here, as it could light the glow again. The collider goes off so the glass
  // can't be taken during the gargling.
  if (at.x > finalX) {
    isDragging = false;
    if (Collider2D* area = GetComponent<Collider2D>()) area->SetEnabled(false);
    at.x = finalX;
    transform().SetPosition(at);
    if (Controller* c = Controller::GetController()) c->StartRinse();
    return;
  }
  transform().SetPosition(at);
}

}  // namespace Teeth
