/*
 * Takes the hole of a tooth through filling and lasering. Start shuts the area and the mask,
 * StartWhitehole opens them along with the paste dots, and FinishWhitehole starts Delay, which
 * fades the smooth filling in and shuts them again. StartLaser then sets secondphase, without
 * which the stay handler does nothing, and the filling fades as timer runs down until FinishLaser
 * closes the area.
 */
#include "game/games/care/Dentist/WhiteHoleArea.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/PasteDot.h"
#include "game/games/care/Dentist/ToolsMovement.h"

using namespace engine;

namespace Dentist {

float WhiteHoleArea::PasteOpacity() const {
  const SpriteRenderer* s = greenPaste.get();
  return s ? s->color.a : 0;
}

void WhiteHoleArea::SetPasteOpacity(float a) {
  if (SpriteRenderer* s = greenPaste.get()) s->color.a = a;
}

void WhiteHoleArea::Start() {
  if (!spriteMask) spriteMask = Handle<SpriteMask>(GetComponent<SpriteMask>());
  if (BoxCollider2D* area = col.get()) area->SetEnabled(false);
  if (SpriteMask* mask = spriteMask.get()) mask->SetEnabled(false);
  if (Controller* c = Controller::GetController()) timer = c->secondPhaseTime;
}

void WhiteHoleArea::StartWhitehole() {
  if (BoxCollider2D* area = col.get()) area->SetEnabled(true);
  if (SpriteMask* mask = spriteMask.get()) mask->SetEnabled(true);
  for (auto& dot : pasteDots)
    if (PasteDot* d = dot.get()) d->StartPasteDot();
}

void WhiteHoleArea::StartLaser() {
  secondphase = true;
  if (SpriteRenderer* h = hole.get()) h->SetEnabled(false);
  if (BoxCollider2D* area = col.get()) area->SetEnabled(true);
}

void WhiteHoleArea::FinishLaser() {
  if (ParticleSystem* p = particles.get()) p->Stop();
  if (BoxCollider2D* area = col.get()) area->SetEnabled(false);
}

void WhiteHoleArea::FinishWhitehole() { StartRoutine(Delay()); }

Routine WhiteHoleArea::Delay() {
  Handle<WhiteHoleArea> self(this);
  if (GameObject* trash = pasteTrash.get()) trash->SetActive(false);
  for (double t = 0; t < 0.5;) {
    // Time is added before the opacity is set, so the last pass has t at 0.5 or more and leaves
    // the paste fully opaque; at t = 0.25 it is at 0.5.
    t += Time::deltaTime;
    self->SetPasteOpacity(std::clamp(static_cast<float>(2 * t), 0.0f, 1.0f));
    co_await NextFrame{};
  }
  if (SpriteMask* mask = self->spriteMask.get()) mask->SetEnabled(false);
  if (BoxCollider2D* area = self->col.get()) area->SetEnabled(false);
}

void WhiteHoleArea::OnTriggerEnter2D(Collider2D& other) {
  if (!ToolsMovement::IsTip(other)) return;
  alpha = PasteOpacity();
  if (secondphase)
    if (ParticleSystem* p = particles.get()) p->Play();
}

void WhiteHoleArea::OnTriggerExit2D(Collider2D& other) {
  if (!ToolsMovement::IsTip(other)) return;
  if (secondphase) {
    if (Controller* c = Controller::GetController()) c->StopAudios();
    if (ParticleSystem* p = particles.get()) p->Stop();
  }
  alpha = PasteOpacity();
}

void WhiteHoleArea::OnTriggerStay2D(Collider2D& other) {
  Controller* c = Controller::GetController();
  if (!c || !secondphase || !c->dragging || cleaned || !ToolsMovement::IsTip(other)) return;
  c->PlayAudios();
  // The factor is the share of time left, held between 0 and 1: with alpha 1, secondPhaseTime 2
  // and timer 0.5 it is 1 - 0.75, so the opacity is 0.25.
  const float opacity = alpha * (1 - std::clamp(1 - timer / c->secondPhaseTime, 0.0f, 1.0f));
  SetPasteOpacity(opacity);
  timer -= Time::deltaTime;
  if (opacity < 0.05f) {
    // Set once the paste is nearly gone, so that later stays return early and the finish runs
    // once.
    cleaned = true;
    if (SpriteRenderer* s = greenPaste.get()) s->SetEnabled(false);
    FinishLaser();
  }
}

}  // namespace Dentist
