// The phases on the open mouth: leftovers into the tray, tartar, brushing and
// the x-ray scan; and the rubbing step every cleaned spot shares.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/frame/Fade.h"
#include "game/games/care/Dentist/Clean.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/PieceDirty.h"
#include "game/games/care/Dentist/ToolsMovement.h"
#include "game/games/care/Dentist/Tooth.h"
#include "game/progress/Main.h"

using namespace engine;

namespace Dentist {
namespace {

// Widens to double and rounds to six decimals, so that 4.2f, which is really 4.1999998, waits
// exactly 4.2 seconds.
double Exact(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

// Where the n-th leftover lies in the tray, from its landing place: side by
// side, so each stays in sight.
Vector3 TraySpot(int n) {
  constexpr float kStep = 0.42f;
  // Three to a row, each later row 0.12 higher and each piece a little lower in z. The fifth
  // piece, n = 4, has column 1 and row 1 and lies at (0, 0.12, -0.04).
  return {(static_cast<float>(n % 3) - 1) * kStep, (n / 3) * 0.12f, -0.01f * static_cast<float>(n)};
}

}  // namespace

// One frame of rubbing on one spot. The timer runs down by the frame time and the sprite fades
// with it. The spot is done once its opacity drops below 0.2, not when the timer ends: with
// alphafix 1, cleanedTime 3 and a timer starting at 3, that is just after 2.4 seconds.
void Controller::IsCleanning(Clean& toClean, SpriteRenderer& cleanSprite, float alphafix, float cleanedTime) {
  toClean.timer -= Time::deltaTime;
  if (currPhase >= 0 && currPhase < static_cast<int>(toolsParticles.size()))
    if (ParticleSystem* effect = toolsParticles[static_cast<size_t>(currPhase)].get(); effect && !effect->isPlaying())
      effect->Play();
  PlayAudios();
  // The clamp keeps the opacity between 0 and alphafix even when the timer starts above
  // cleanedTime or has run below zero.
  const float t = std::clamp(1 - toClean.timer / cleanedTime, 0.0f, 1.0f);
  cleanSprite.color.a = alphafix * (1 - t);
  if (cleanSprite.color.a < 0.2f) {
    Stars(5, toClean.transform().position());
    if (ParticleSystem* sparkle = toClean.particles.get()) sparkle->Play();
    SetOffHand();
    toClean.Cleaned(currPhase == BRUSH || currPhase > RADIOGRAPHY);
    // Takes away the faint rest that is left at the 0.2 threshold.
    cleanSprite.color.a = 0;
    if (currPhase == TALADRO) {
      // The germ that hid under this spot comes into view.
      const auto spot = std::find(cariesPiece.begin(), cariesPiece.end(), Handle<Clean>(&toClean));
      // The place of the spot in cariesPiece picks the child of the same number under this tooth's
      // germs, so both must be in the same order. A spot that is not in the list, or has no
      // matching child, uncovers nothing.
      if (GameObject* germs = indexCaries < static_cast<int>(bacteriasList.size())
                                  ? bacteriasList[static_cast<size_t>(indexCaries)].get()
                                  : nullptr) {
        const auto i = static_cast<size_t>(spot - cariesPiece.begin());
        const auto& children = germs->transform().children();
        if (spot != cariesPiece.end() && i < children.size()) children[i]->gameObject().SetActive(true);
      }
    }
  }
  // Runs on every rubbing frame and must stay last: it can end the tooth and empty cariesPiece,
  // which the search above still needs.
  Switch();
}

// Hangs a leftover on the current tool. The tweezers hold one piece at a time, so a touch is
// ignored while currRestosPiece is set or no tool is out.
void Controller::GetPieceOfDirty(GameObject& obj) {
  if (currRestosPiece || !currTool) return;
  PlayAudios();
  HandNewMovement(false);
  if (Animator* tweezers = pinzasAnim.get()) tweezers->Play("Catch");
  currRestosPiece = Handle<GameObject>(obj);
  obj.transform().SetParent(&currTool->transform(), true);
  if (auto* piece = obj.GetComponent<PieceDirty>()) piece->StopAnim();
  if (Animator* tray = bandeja.get()) tray->Play("Show");
  if (auto* picture = obj.GetComponentInChildren<SpriteRenderer>(true)) {
    // The picture was drawn for its place between the teeth; in the tweezers it needs its own
    // drawing order and no mask cutting it off.
    picture->sortingOrder = sortingLayerRestos;
    picture->maskInteraction = SpriteMaskInteraction::None;
  }
}

// Lays the held piece in the tray and counts it; without a held piece it does nothing. The last
// piece also ends the phase.
void Controller::LeavePeaceOfDirty() {
  GameObject* piece = currRestosPiece.get();
  if (!piece) return;
  SetOffHand();
  Stars(10, piece->transform().position());
  if (Animator* tweezers = pinzasAnim.get()) tweezers->Play("Idle");
  if (Animator* tray = bandeja.get()) {
    const auto& places = tray->transform().children();
    if (!places.empty()) {
      piece->transform().SetParent(places.front(), true);
      // Uses the count before it is raised, so the first piece gets spot 0, the left end of the
      // bottom row.
      piece->transform().SetLocalPosition(TraySpot(currCleaned));
    }
  }
  ++currCleaned;
  if (Main* main = Main::Instance()) main->OnAnswerGoodLevel(this, false);
  if (Animator* tray = bandeja.get()) tray->Play("Hide");
  // Without its box the delivered piece cannot be caught again by the tip and counted twice.
  if (auto* box = piece->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  currRestosPiece = {};
  // allRestos is filled by the pieces themselves in PieceDirty::Start, so its size is the number
  // to deliver.
  if (currCleaned >= static_cast<int>(allRestos.size())) {
    if (ToolsMovement* tool =
            index < static_cast<int>(Tools.size()) ? Tools[static_cast<size_t>(index)].get() : nullptr)
      tool->Used();
    // From here index is ahead of currPhase, which makes PassEmptyPhase stand back while the tools
    // change.
    ++index;
    StartRoutine(ChangeToolRoutine());
  }
}

void Controller::IsDragging() {
  SetOffHand();
  if (currPhase != RADIOGRAPHY) return;
  currScannerTime += Time::deltaTime;
  // Asks for the sound during the first half second of every two: from 0 to 0.5, from 2 to 2.5 and
  // so on.
  if (std::fmod(currScannerTime, 2.0f) <= 0.5f) PlayAudios();
  if (currScannerTime > scannerTime) CompleteScan();
}

// Ends the scan, either after enough dragging or at once from PassEmptyPhase when there are no
// caries. Resetting the time keeps the next drag frame from ending it again.
void Controller::CompleteScan() {
  currScannerTime = 0;
  PlayAudios();
  if (Fade* fade = Fade::Instance()) fade->FadeToWhite(Fade::Option::Standard, 0.1f, 0.1f);
  if (ToolsMovement* scanner =
          index < static_cast<int>(Tools.size()) ? Tools[static_cast<size_t>(index)].get() : nullptr)
    scanner->gameObject().SetActive(false);
  StartRoutine(DelayRadiography());
  // The marks now show outside the scanner's mask too, and the teeth that carry them lose their
  // circle colliders.
  for (auto& mark : toothCaries) {
    SpriteRenderer* m = mark.get();
    if (!m) continue;
    m->maskInteraction = SpriteMaskInteraction::None;
    if (auto* tooth = m->gameObject().GetComponentInParent<Tooth>())
      if (auto* area = tooth->GetComponent<CircleCollider2D>()) area->SetEnabled(false);
  }
}

// Shows the x-ray picture with its narration, then opens the button bar. The handles are looked up
// again after each wait, since the scene may have gone meanwhile.
Routine Controller::DelayRadiography() {
  co_await Seconds{0.3};
  Animator* picture = radiographyImage.get();
  if (picture) {
    picture->gameObject().SetActive(true);
    picture->Play("radiography");
  }
  if (indexAudio < static_cast<int>(narrations.size()))
    ManagerSound::PlayNarration(narrations[static_cast<size_t>(indexAudio)]);
  // The picture says when it is open ("1") and when it has closed ("0").
  while (radiographyImage && radiographyImage->currentStateTag() != "1") co_await NextFrame{};
  while (radiographyImage && radiographyImage->currentStateTag() != "0") co_await NextFrame{};
  if (Animator* p = radiographyImage.get()) p->gameObject().SetActive(false);
  co_await Seconds{0.5};
  const float pause =
      indexAudio < static_cast<int>(tempNarrations.size()) ? tempNarrations[static_cast<size_t>(indexAudio)] : 0.0f;
  co_await Seconds{Exact(pause)};
  // Raised only now because the narration and its pause share the same index.
  ++indexAudio;
  if (Animator* bar = baseButtons.get()) bar->Play("showButtons");
  ActivateBaseButton(0);
}

// Acts only while index still equals currPhase and the tool is active. The leftovers branch raises
// index and the scan branch hides the scanner, so neither repeats on a later call.
void Controller::PassEmptyPhase() {
  // A phase with nothing to work on (no leftover, no tartar, no tooth, no
  // caries) ends by itself once its tool is out, as if the last piece had
  // just been done.
  if (index != currPhase || currPhase > RADIOGRAPHY || !currTool || !currTool->activeSelf()) return;
  switch (currPhase) {
    case RESTOS:
      if (allRestos.empty()) {
        if (ToolsMovement* tool = Tools[static_cast<size_t>(index)].get()) tool->Used();
        ++index;
        StartRoutine(ChangeToolRoutine());
      }
      break;
    case SARRO:
      if (sarro.empty()) Switch();
      break;
    case BRUSH:
      if (dirties.empty()) Switch();
      break;
    case RADIOGRAPHY:
      if (toothCaries.empty()) CompleteScan();
      break;
    default: break;
  }
}

}  // namespace Dentist
