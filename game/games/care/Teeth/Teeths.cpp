#include "game/games/care/Teeth/Teeths.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Teeth/Controller.h"

using namespace engine;

namespace Teeth {

void Teeths::OnTriggerEnter2D(Collider2D& other) {
  Controller* c = Controller::GetController();
  if (!c || !other.gameObject().CompareTag(kBrushHeadTag) || c->currentLevel != TEETH_BRUSH || c->gameFinished) return;
  if (!mss)
    mss = ManagerSound::PlaySound(c->brushAudio, true, 1, ManagerSound::FLAG_PRIORITY_LOW, ManagerSound::TYPE_EFFECT);
  c->StartBrushing();
}

void Teeths::OnTriggerExit2D(Collider2D& other) {
  // Only the brush head starts brushing, so only it stops it.
  if (!other.gameObject().CompareTag(kBrushHeadTag)) return;
  Silence();
  if (Controller* c = Controller::GetController()) c->StopBrushing();
}

void Teeths::Update() {
  // Brushing stopped some other way (the step ended, the brush was let go).
  const Controller* c = Controller::GetController();
  if (mss && (!c || !c->brushing)) Silence();
}

void Teeths::OnDisable() { Silence(); }

void Teeths::Silence() {
  if (ManagerSoundSource* s = mss.get()) s->Stop(0.15f);
  mss = {};
}

}  // namespace Teeth
