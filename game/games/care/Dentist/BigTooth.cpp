/*
 * Turns rubbing time into a colour change. StartBigTooth opens the contact area that Start closed;
 * entering records the current colour, staying counts timerClean down and blends towards white,
 * and leaving stops the effect and sound. When the time runs out, FinishBigTooth closes the area
 * and sets cleaned, which blocks further rubbing.
 */
#include "game/games/care/Dentist/BigTooth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/ToolsMovement.h"

using namespace engine;

namespace Dentist {

void BigTooth::Awake() {
  if (!sprite) sprite = Handle<SpriteRenderer>(GetComponent<SpriteRenderer>());
}

void BigTooth::Start() {
  if (SpriteRenderer* s = sprite.get()) s->color = dirtyColor;
  if (Controller* c = Controller::GetController()) timerClean = c->secondPhaseTime;
  if (BoxCollider2D* area = col.get()) area->SetEnabled(false);
}

void BigTooth::StartBigTooth() {
  if (BoxCollider2D* area = col.get()) area->SetEnabled(true);
}

void BigTooth::FinishBigTooth() {
  if (BoxCollider2D* area = col.get()) area->SetEnabled(false);
  cleaned = true;
  if (ParticleSystem* p = particles.get()) p->Stop();
}

void BigTooth::OnTriggerEnter2D(Collider2D& other) {
  if (!ToolsMovement::IsTip(other)) return;
  if (SpriteRenderer* s = sprite.get()) currColor = s->color;
  if (ParticleSystem* p = particles.get()) p->Play();
}

void BigTooth::OnTriggerExit2D(Collider2D& other) {
  if (!ToolsMovement::IsTip(other)) return;
  if (SpriteRenderer* s = sprite.get()) currColor = s->color;
  if (ParticleSystem* p = particles.get()) p->Stop();
  if (Controller* c = Controller::GetController()) c->StopAudios();
}

void BigTooth::OnTriggerStay2D(Collider2D& other) {
  Controller* c = Controller::GetController();
  if (!c || !c->dragging || cleaned || !ToolsMovement::IsTip(other)) return;
  // timerClean is kept between contacts, so rubbing in several strokes adds up. With a
  // secondPhaseTime of 4 and 1 second left, t is 1 - 1/4 = 0.75: the colour is three quarters of
  // the way from currColor to white. The clamp holds t at 1 when the last frame takes the timer
  // below zero.
  timerClean -= Time::deltaTime;
  const float t = std::clamp(1 - timerClean / c->secondPhaseTime, 0.0f, 1.0f);
  const Color white = Color::White();
  if (SpriteRenderer* s = sprite.get())
    s->color = {currColor.r + (white.r - currColor.r) * t, currColor.g + (white.g - currColor.g) * t,
                currColor.b + (white.b - currColor.b) * t, currColor.a + (white.a - currColor.a) * t};
  c->PlayAudios();
  c->Vibrate();
  if (timerClean <= 0) FinishBigTooth();
}

}  // namespace Dentist
