/*
 * Enters each leftover in the controller's allRestos and reports it when a tool's tip touches it.
 * The controller decides whether the piece is taken, and the size of that list tells it when the
 * phase is over.
 */
#include "game/games/care/Dentist/PieceDirty.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/ToolsMovement.h"

using namespace engine;

namespace Dentist {

void PieceDirty::Start() {
  // An animator set beforehand is kept.
  if (!anim) anim = Handle<Animator>(GetComponent<Animator>());
  if (Controller* c = Controller::GetController()) c->allRestos.emplace_back(gameObject());
}

void PieceDirty::OnTriggerEnter2D(Collider2D& other) {
  if (!ToolsMovement::IsTip(other)) return;
  if (Controller* c = Controller::GetController()) c->GetPieceOfDirty(gameObject());
}

void PieceDirty::StartAnim() {
  if (Animator* a = anim.get()) a->Play("Restos");
}

void PieceDirty::StopAnim() {
  if (Animator* a = anim.get()) a->Play("Idle");
}

}  // namespace Dentist
