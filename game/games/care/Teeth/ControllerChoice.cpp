// Choosing a paste and a brush on the shelf, and squeezing the tube.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/Hand.h"
#include "game/games/care/Teeth/Controller.h"
#include "game/progress/Main.h"

using namespace engine;

namespace Teeth {
namespace {

// Stays silent when there is no Main or it holds no click sound; the choice itself goes on either
// way.
void Click() {
  if (Main* main = Main::Instance(); main && main->clickButtonMenu) ManagerSound::PlayEffect(main->clickButtonMenu);
}

// The chosen place gets its tick.
void Mark(const Handle<GameObject>& tick, const GameObject* place) {
  // Works in world units, so the tick needs no parent in common with the place. With the shelf
  // settled at its built position and scale 0.85, Brush0 stands at (-1.955, 0.32) and its tick
  // lands at (-1.335, -0.23).
  GameObject* t = tick.get();
  if (!t || !place) return;
  const Vector3 at = place->transform().position();
  t->transform().SetPosition({at.x + 0.62f, at.y - 0.55f, 0});
  t->SetActive(true);
}

}  // namespace

// May be called again to change the paste: picture, index and tick are simply replaced. An index
// outside the list does nothing, not even the click.
void Controller::ChoosePaste(int index) {
  if (index < 0 || index >= static_cast<int>(pastes.size())) return;
  Click();
  if (SpriteRenderer* tube = pasteRender.get()) {
    // The old pivot is carried over, so the new picture sits exactly where the last one did.
    tube->sprite = Sprite(pastes[static_cast<size_t>(index)], tube->sprite.pivot);
    tube->gameObject().SetActive(true);
  }
  pasteSelected = true;
  pasteIndex = index;
  // The name has to match the one BuildChoice gives the place, "Paste0" to "Paste2"; otherwise
  // Mark leaves the tick alone.
  Mark(pasteTick, GameObject::Find("Paste" + std::to_string(index)));
  // The hand points at whichever kind is still missing. Here that is a brush, and the brushes hold
  // the first three hint spots.
  if (brushSelected) {
    ShowHand(false);
  } else if (GameObject* spots = buttonsPoses.get()) {
    const auto& children = spots->transform().children();
    const int r = Random::Range(0, 3);
    if (Hand* h = hand.get(); h && r < static_cast<int>(children.size())) {
      ShowHand(true);
      h->Pos(ScreenPoint(children[static_cast<size_t>(r)]->position()));
      h->ClickStatic();
    }
  }
  // This method has just set its own flag, so only the other one is left to test. The button
  // appears when both are true, in either order of choosing.
  if (Animator* confirm = playPasteBut.get()) ActiveObj(confirm->gameObject(), brushSelected);
}

// The mirror of ChoosePaste: it fills the brush half of the pair, and its hint goes to the pastes,
// whose spots follow the three brushes.
void Controller::ChooseBrush(int index) {
  if (index < 0 || index >= static_cast<int>(brushes.size())) return;
  Click();
  if (SpriteRenderer* brush = brushRender.get()) {
    brush->sprite = Sprite(brushes[static_cast<size_t>(index)], brush->sprite.pivot);
    brush->gameObject().SetActive(true);
  }
  brushSelected = true;
  brushIndex = index;
  Mark(brushTick, GameObject::Find("Brush" + std::to_string(index)));
  if (pasteSelected) {
    ShowHand(false);
  } else if (GameObject* spots = buttonsPoses.get()) {
    const auto& children = spots->transform().children();
    const int r = Random::Range(3, 6);
    if (Hand* h = hand.get(); h && r < static_cast<int>(children.size())) {
      ShowHand(true);
      h->Pos(ScreenPoint(children[static_cast<size_t>(r)]->position()));
      h->ClickStatic();
    }
  }
  if (Animator* confirm = playPasteBut.get()) ActiveObj(confirm->gameObject(), pasteSelected);
}

// Only ever shows, never hides. Once the button is up, a change of brush or paste returns here at
// once, so the pop is not replayed and no second HandButton is started.
void Controller::ActiveObj(GameObject& go, bool condition) {
  if (go.activeInHierarchy() || !condition) return;
  go.SetActive(true);
  if (Animator* confirm = playPasteBut.get()) confirm->Play("PopIn");
  StartRoutine(HandButton());
}

Routine Controller::HandButton() {
  co_await Seconds{1.5};
  // The player may have confirmed during the wait; the hand must not come back in a later step.
  if (currentLevel != TEETH_CHOOSE || !playPasteBut) co_return;
  ShowHand(true);
  if (Hand* h = hand.get()) {
    h->Pos(ScreenPoint(playPasteBut->transform().position()));
    h->ClickStatic();
  }
}

void Controller::PlayPasteAnimation() {
  if (!pasteSelected || !brushSelected) return;
  ShowHand(false);
  Click();
  Next();
  // The button pops away; hidden once its animation has played.
  Handle<Animator> confirm = playPasteBut;
  // The lambda copies the handle and tests it, so a button destroyed within the 0.35 seconds is
  // skipped.
  After(0.35f, [confirm] {
    if (confirm) confirm->gameObject().SetActive(false);
  });
}

// ---- the paste

void Controller::TapTube() {
  if (currentLevel != TEETH_PASTE || pasteStarted_ || gameFinished) return;
  StartRoutine(SetPasteAnimation());
}

Routine Controller::SetPasteAnimation() {
  // The pair is still coming forward: a tap now does nothing.
  if (Animator* chosen = cleanTeeth.get(); chosen && chosen->normalizedTime() < 1) co_return;
  // Set only after the check above, so a tap that came too early leaves the tube free to be tapped
  // again.
  pasteStarted_ = true;
  ShowHand(false);
  Glow(-1);
  ManagerSound::PlayEffect(paste);
  static const char* const kPushes[] = {"push_purple", "push_green", "push_blue"};
  if (SkeletonAnimation* ribbon = pasteAnim.get()) {
    ribbon->gameObject().SetActive(true);
    // The clamp keeps the index inside the three names: 0 plays push_purple, 2 plays push_blue.
    ribbon->SetAnimation(0, kPushes[std::clamp(pasteIndex, 0, 2)], false);
  }
  if (SpriteRenderer* tube = pasteRender.get())
    if (Animator* squeeze = tube->gameObject().GetComponent<Animator>()) squeeze->Play("Squeeze");
  co_await NextFrame{};
  // The tube is looked up afresh after each wait, as it may be gone by then.
  if (SpriteRenderer* tube = pasteRender.get())
    if (Collider2D* area = tube->gameObject().GetComponent<Collider2D>()) area->SetEnabled(false);
  co_await Seconds{1.5};
  if (SpriteRenderer* tube = pasteRender.get()) tube->gameObject().SetActive(false);
  Next();
}

}  // namespace Teeth
