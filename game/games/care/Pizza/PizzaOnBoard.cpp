/*
 * Tracks which tagged areas the pizza touches and flies it home. Trigger events end in Mark, which
 * sets or clears flags on the controller. ComeBack picks what flies, the pizza or its parent, and
 * both ways share Fly. The home positions are taken in Start, before anything has been carried
 * off.
 */
#include "game/games/care/Pizza/PizzaOnBoard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/games/care/Pizza/Controller.h"

using namespace engine;

namespace Pizza {
namespace {

// Moves an object to a world position in a straight line; zero seconds skips the loop and jumps
// there at once.
Routine Fly(Handle<GameObject> moved, Vector3 to, float seconds) {
  if (!moved) co_return;
  const Vector3 from = moved->transform().position();
  for (double t = 0; t < seconds;) {
    t += Time::deltaTime;
    // Checked after each wait, since the object may be gone by the next frame.
    if (!moved) co_return;
    moved->transform().SetPosition(from + (to - from) * static_cast<float>(std::clamp(t / seconds, 0.0, 1.0)));
    co_await NextFrame{};
  }
  if (moved) moved->transform().SetPosition(to);
}

}  // namespace

void PizzaOnBoard::Start() {
  startPos = transform().position();
  if (Transform* parent = transform().parent()) startParentPos = parent->position();
}

void PizzaOnBoard::OnTriggerEnter2D(Collider2D& other) { Mark(other, true); }
void PizzaOnBoard::OnTriggerExit2D(Collider2D& other) { Mark(other, false); }

void PizzaOnBoard::Mark(const Collider2D& other, bool inside) {
  Controller* c = Controller::GetController();
  if (!c) return;
  const GameObject& area = other.gameObject();
  if (area.CompareTag(kOvenTag)) c->inOven = inside;
  if (area.CompareTag(kBowlTag)) c->inFeeder = inside;
  if (area.CompareTag(kBinTag)) c->inRubbish = inside;
}

void PizzaOnBoard::MasaAnimation() {
  if (Animator* a = anim.get()) a->Play("PizzaIn");
}

void PizzaOnBoard::SetVisible(bool b) {
  if (SpriteRenderer* s = sr.get()) s->SetEnabled(b);
}

void PizzaOnBoard::ComeBack(bool isParent) {
  moving_.Stop();
  moving_ = StartRoutine(isParent ? MovementParentRoutine() : MovementRoutine());
}

Routine PizzaOnBoard::MovementRoutine() { return Fly(Handle<GameObject>(gameObject()), startPos, returnTime); }

// Moves only the parent; the pizza follows as its child. Without a parent, Fly gets an empty
// handle and ends at once.
Routine PizzaOnBoard::MovementParentRoutine() {
  Transform* parent = transform().parent();
  return Fly(parent ? Handle<GameObject>(parent->gameObject()) : Handle<GameObject>(), startParentPos, returnTime);
}

}  // namespace Pizza
