/*
 * Keeps one card's state and turns it. SetImage deals the card face down and in play; a tap starts
 * Flip, whose end callback reports picture and place to the controller's FlipCard.
 */
#include "game/games/puzzle/Memory/Card.h"

#include "engine/anim/Animator.h"
#include "engine/anim/CardFlip.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/puzzle/Memory/Controller.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace Memory {

void Card::SetImage(int newId, int newPos, const Sprite& image, Handle<Controller> owner) {
  if (GameObject* f = front.get())
    if (auto* sr = f->GetComponent<SpriteRenderer>()) sr->sprite = image;
  id = newId;
  pos = newPos;
  controller = owner;
  blocked = false;
  TurnBack();
}

void Card::TurnBack() {
  // Ends a turn still under way, so its callback can't report a card that was just covered. The
  // stopped routine can't clear fliping any more, so that is done here.
  StopAllRoutines();
  fliping = false;
  hidden = true;
  if (CardFlip* f = flip.get()) f->SetFaceUp(false);
}

void Card::Hide() {
  // TurnBack leaves blocked alone, so it is set here.
  TurnBack();
  blocked = true;
}

void Card::Action() {
  if (auto* animator = gameObject().GetComponent<Animator>()) animator->Play("Grow");
}

Routine Card::Flip(float time, bool reveal, std::function<void()> endCallback) {
  Handle<Card> self(this);
  if (reveal)
    if (Controller* c = controller.get()) ManagerSound::PlayEffect(c->cardFlipSound);
  // Changed as the turn starts, not when it ends.
  hidden = !reveal;
  fliping = true;
  if (CardFlip* f = flip.get()) {
    f->duration = time;
    if (reveal)
      f->FlipFaceUp();
    else
      f->FlipFaceDown();
  }
  while (self->flip && self->flip->turning()) co_await NextFrame{};
  self->fliping = false;
  if (endCallback) endCallback();
}

void Card::OnPointerUpAsButton(const PointerEventData&) {
  Controller* c = controller.get();
  if (!c || c->gameFinished || blocked || !hidden || fliping) return;
  if (c->OpenCards() >= 2) return;  // two are open: wait for them to turn back
  Handle<Controller> owner = controller;
  // Copied now, so the report names the card as it was tapped.
  const int picture = id, place = pos;
  StartRoutine(Flip(flipRevealTime, true, [owner, picture, place] {
    if (Controller* c2 = owner.get()) c2->FlipCard(picture, place);
  }));
}

}  // namespace Memory
