/*
 * Two buttons that play an animator state and hand the press to the scene's Controller. The radish
 * button passes on which finger pressed and where, the check button asks for the answer to be
 * judged.
 */
#include "game/games/puzzle/Operations/RaddishButt.h"

#include "engine/anim/Animator.h"
#include "engine/input/PointerEventData.h"
#include "game/games/puzzle/Operations/Controller.h"
#include "game/games/puzzle/Operations/PacifierOperation.h"
#include "game/progress/Main.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace Operations {

void RaddishButt::OnPointerDown(const PointerEventData& data) {
  if (Animator* a = anim.get()) a->Play("Pressed");
  if (Main* main = Main::Instance()) ManagerSound::PlayEffect(main->clickButtonMenu);
  // The finger's id goes along with the point because a radish follows the finger that holds it.
  if (Controller* c = cc().get()) c->CreateRaddish(data.pointerId, {data.worldPosition.x, data.worldPosition.y, 0});
}

void RaddishButt::OnPointerUp(const PointerEventData&) {
  if (Animator* a = anim.get()) a->Play("Normal");
}

void CheckButton::OnPointerDown(const PointerEventData&) {
  if (Animator* a = anim.get()) a->Play("Pressed");
  if (Controller* c = PacifierOperation::cc().get()) c->CheckAnswer();
}

}  // namespace Operations
