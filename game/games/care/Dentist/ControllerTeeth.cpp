// The phases on the enlarged teeth (drill, water gun, paste, laser, polish),
// the button bar that opens them, the phase-completion test and the closing.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/frame/Hand.h"
#include "game/games/care/Dentist/Bacteria.h"
#include "game/games/care/Dentist/BigTooth.h"
#include "game/games/care/Dentist/Clean.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/PasteDot.h"
#include "game/games/care/Dentist/ToolsMovement.h"
#include "game/games/care/Dentist/WhiteHoleArea.h"

using namespace engine;

namespace Dentist {
namespace {

// Clears the float error before a wait: 3.4f is 3.4000001 and becomes 3.4.
double Exact(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

// Gives null both for an index outside the list and for a handle whose object is gone, so callers
// need a single test.
template <class T>
T* At(const std::vector<Handle<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

// Signed on purpose: Count(list) - 1 is -1 for an empty list, where an unsigned size would wrap
// round to a huge number.
int Count(const auto& list) { return static_cast<int>(list.size()); }

// Fades only the sprites under the button's first child; the second child is the mark that
// ActivateBaseButton turns on when a phase is done.
void SetIconOpacity(GameObject& button, float opacity) {
  const auto& parts = button.transform().children();
  if (parts.empty()) return;
  for (SpriteRenderer* icon : parts[0]->gameObject().GetComponentsInChildren<SpriteRenderer>(true))
    icon->color.a = opacity;
}

}  // namespace

// ---- the button bar

void Controller::ActivateBaseButton(int indexPhases) {
  // indexPhases is a place in the bar, counted from 0, while currPhase and index count all phases,
  // so place 0 becomes TALADRO. ChangeTool compares a button's phase with this value.
  currPhase = index = indexPhases + TALADRO;
  GameObject* bar = buttons.get();
  const int count = bar ? bar->transform().childCount() : 0;
  if (count == 0) return;
  // A place past the end means that all buttons are done. With five buttons and indexPhases 5, b
  // becomes 4 and no hand is sent to it.
  const int b = indexPhases < count ? indexPhases : count - 1;
  GameObject& button = bar->transform().children()[static_cast<size_t>(b)]->gameObject();
  if (indexPhases < count) {
    Handle<Controller> self(this);
    Handle<GameObject> target(button);
    // Handles are captured rather than pointers, as the controller or the button may be destroyed
    // within that second. ChangeTool refuses taps while the hand is not shown.
    After(1, [self, target] {
      if (!self || !target) return;
      self->ShowHand(true);
      if (Hand* h = self->hand.get()) {
        h->Pos(self->ScreenPoint(target->transform().position()));
        h->ClickStatic();
      }
    });
  }
  SetIconOpacity(button, 1);
  // Marks the previous button as done and dims it. This has to follow the brightening above: past
  // the last phase both are the same button, and it must end at 0.5. indexPhases may be at most
  // the number of buttons.
  if (indexPhases > 0) {
    GameObject& done = bar->transform().children()[static_cast<size_t>(indexPhases - 1)]->gameObject();
    const auto& parts = done.transform().children();
    if (parts.size() > 1) parts[1]->gameObject().SetActive(true);
    SetIconOpacity(done, 0.5f);
  }
}

// Accepts a tap only for the phase that is due, and only while the hand is shown.
void Controller::ChangeTool(int v) {
  if (v != currPhase || !HandShown()) return;
  SetOffHand();
  StartRoutine(ChangeToolButton());
}

// Opens the enlarged teeth for the tapped phase. It plays the narration, waits out its pause,
// brings the tool of that phase and then wakes what the tool works on at the first tooth.
Routine Controller::ChangeToolButton() {
  dragging = false;
  if (GameObject* tool = currTool.get()) tool->SetActive(false);
  if (indexAudio < Count(narrations)) ManagerSound::PlayNarration(narrations[static_cast<size_t>(indexAudio)]);
  if (Animator* bar = baseButtons.get()) bar->Play("hideButtons");
  if (GameObject* view = secondPhase.get()) view->SetActive(true);
  indexCaries = 0;
  const float pause = indexAudio < Count(tempNarrations) ? tempNarrations[static_cast<size_t>(indexAudio)] : 0.0f;
  co_await Seconds{Exact(pause)};
  ++indexAudio;
  // Tools is indexed by phase number, the same for mouth and teeth, and ActivateBaseButton has set
  // index to match.
  ToolsMovement* tool = At(Tools, index);
  if (!tool) co_return;
  currTool = Handle<GameObject>(tool->gameObject());
  tool->gameObject().SetActive(true);
  tool->home = tool->transform().position();
  Log::Info("Dentist: phase " + std::to_string(currPhase));
  ShowHand(true);
  if (Hand* h = hand.get()) {
    h->Stop();
    h->Pos(ScreenPoint(tool->transform().position()));
  }
  // Polishing returns before the slide below, so the teeth stay where StartNewPhase placed them
  // and toolReady is left as it was.
  if (currPhase == PULIR) {
    if (BigTooth* tooth = At(bigTooth, indexCaries)) {
      tooth->StartBigTooth();
      currBoxCollider = tooth->col;
    }
    co_return;
  }
  if (allBigTooth && indexCaries < Count(bigToothPosition))
    StartRoutine(LerpMovement(1, allBigTooth, bigToothPosition[static_cast<size_t>(indexCaries)], true));
  switch (currPhase) {
    case TALADRO: GetNewBigToothCaries(bigToothGO); break;
    case PISTOLA: GetNewBacteries(); break;
    case PASTE:
      // Paste and laser work on the same holes. currBoxCollider has to follow the current one each
      // time a new hole starts.
      if (WhiteHoleArea* hole = At(whiteHoleAreas, indexCaries)) {
        hole->StartWhitehole();
        currBoxCollider = hole->col;
      }
      break;
    case LASER:
      if (WhiteHoleArea* hole = At(whiteHoleAreas, indexCaries)) {
        hole->StartLaser();
        currBoxCollider = hole->col;
      }
      break;
    default: break;
  }
}

// Closes the finished phase and offers the button at place newIndex, or ends the visit when the
// bar has no such button.
void Controller::StartNewPhase(int newIndex) {
  if (GameObject* tool = currTool.get()) tool->SetActive(false);
  indexCaries = 0;
  ActivateBaseButton(newIndex);
  if (GameObject* view = secondPhase.get()) view->SetActive(false);
  // Brings the row back to the first tooth, matching indexCaries, which was just set to 0.
  if (GameObject* holder = allBigTooth.get(); holder && !bigToothPosition.empty())
    holder->transform().SetLocalPosition(bigToothPosition.front());
  if (Animator* bar = baseButtons.get()) bar->Play("showButtons");
  wait = false;
  const int count = buttons ? buttons->transform().childCount() : 0;
  // With five buttons, the 5 passed after polishing lands here. The bar stays up for two more
  // seconds, so the last button can be seen marked as done.
  if (newIndex >= count) {
    Handle<Controller> self(this);
    After(2, [self] {
      if (self && self->baseButtons) self->baseButtons->Play("hideButtons");
    });
    endGame = true;
    StartRoutine(EndDelay());
  }
}

// Swaps the patient in the chair for the figure from the room, now with its happy animation, and
// ends the game once the closing line has had its time.
Routine Controller::EndDelay() {
  if (SkeletonAnimation* close = SprocketClose.get()) {
    close->gameObject().SetActive(true);
    close->SetAnimation(0, "idle_ok", true);
  }
  if (SkeletonAnimation* patient = patientRig.get()) patient->gameObject().SetActive(false);
  if (indexAudio < Count(narrations)) ManagerSound::PlayNarration(narrations[static_cast<size_t>(indexAudio)]);
  const float pause = indexAudio < Count(tempNarrations) ? tempNarrations[static_cast<size_t>(indexAudio)] : 0.0f;
  co_await Seconds{Exact(pause)};
  End(true);
}

// Slides an object to newPos over maxtime seconds, after a half-second wait. toolReady is false
// during the slide, so SpawnPaste lays nothing on a moving tooth.
Routine Controller::LerpMovement(float maxtime, Handle<GameObject> currObject, Vector3 newPos, bool localPos) {
  co_await Seconds{0.5};
  toolReady = false;
  if (!currObject) co_return;
  const Vector3 first = localPos ? currObject->transform().localPosition() : currObject->transform().position();
  // The time is tested before each step, so the object reaches newPos in one frame and toolReady
  // rises in the next. With maxtime 1 and frames of 0.4, k goes 0.4, 0.8, 1. With maxtime 0 the
  // object is not moved at all.
  for (double t = 0;;) {
    if (!(t < maxtime)) {
      toolReady = true;
      co_return;
    }
    t += Time::deltaTime;
    const float k = std::clamp(static_cast<float>(t / maxtime), 0.0f, 1.0f);
    if (!currObject) co_return;
    if (localPos)
      currObject->transform().SetLocalPosition(first + (newPos - first) * k);
    else
      currObject->transform().SetPosition(first + (newPos - first) * k);
    co_await NextFrame{};
  }
}

// indexCaries rises at once, while the row arrives 1.5 seconds later. When there is no position
// for the new tooth, only the index changes.
void Controller::NextBigTooth() {
  ++indexCaries;
  if (allBigTooth && indexCaries < Count(bigToothPosition))
    StartRoutine(LerpMovement(1, allBigTooth, bigToothPosition[static_cast<size_t>(indexCaries)], true));
}

// ---- drill and water gun

void Controller::GetNewBigToothCaries(const std::vector<Handle<GameObject>>& parent) {
  // Rebuilt for each tooth in the order of its children; IsCleanning relies on that order to find
  // the germ under a spot.
  cariesPiece.clear();
  if (GameObject* tooth = At(parent, indexCaries))
    for (Transform* child : tooth->transform().children())
      if (Clean* spot = child->gameObject().GetComponentInChildren<Clean>(true)) {
        spot->StartClean();
        cariesPiece.emplace_back(spot);
      }
  // A tooth with no spot to drill is done at once.
  if (cariesPiece.empty()) EndBigToothDrill();
}

void Controller::GetNewBacteries() {
  // Adds to individualBacteria without emptying it first; EndBigToothGerms has already done so for
  // the previous tooth.
  if (GameObject* germs = At(bacteriasList, indexCaries))
    for (Transform* child : germs->transform().children())
      if (auto* germ = child->gameObject().GetComponent<Bacteria>()) {
        germ->PlayBacteria();
        individualBacteria.emplace_back(germ);
      }
  // A tooth with no germ is done at once.
  if (individualBacteria.empty()) EndBigToothGerms();
}

void Controller::EndBigToothDrill() {
  if (ToolsMovement* tool = At(Tools, currPhase)) tool->ExitTool();
  // The empty list also keeps Switch from ending this tooth a second time during the wait for the
  // next one.
  cariesPiece.clear();
  Handle<Controller> self(this);
  // With four teeth, indexCaries 0 to 2 move on to the next tooth and 3 ends the phase.
  if (indexCaries < Count(bigToothGO) - 1) {
    NextBigTooth();
    // The 1.5 seconds cover LerpMovement's half-second wait and its one-second slide, so the spots
    // wake when the tooth has arrived.
    After(1.5f, [self] {
      if (self) self->GetNewBigToothCaries(self->bigToothGO);
    });
  } else {
    StopAudios();
    Stars(15);
    After(1, [self] {
      if (self) self->StartNewPhase(1);
    });
  }
}

// Works as EndBigToothDrill does, for the germs. The list is emptied first, both for the next
// GetNewBacteries and so that Switch sees nothing to finish meanwhile.
void Controller::EndBigToothGerms() {
  individualBacteria.clear();
  Handle<Controller> self(this);
  if (indexCaries >= Count(bigToothGO) - 1) {
    StopAudios();
    // Stays set through the stars until StartNewPhase clears it.
    wait = true;
    Stars(15);
    After(1, [self] {
      if (self) self->StartNewPhase(2);
    });
  } else {
    SetOffHand();
    NextBigTooth();
    After(1.5f, [self] {
      if (self) self->GetNewBacteries();
    });
  }
}

// ---- paste

void Controller::SpawnPaste() {
  if (!toolReady) return;
  // Blobs are spaced by how far the pointer has moved: with a minDistance of 0.5, a move of 0.5 or
  // less since the last blob adds none.
  if (Vector3::Distance(mousePos, lastVector) <= minDistance) return;
  lastVector = mousePos;
  WhiteHoleArea* hole = At(whiteHoleAreas, indexCaries);
  GameObject* model = pasteTemplate.get();
  GameObject* nozzle = pointerPasteGun.get();
  if (!hole || !model || !nozzle || !hole->pasteTrash) return;
  GameObject& blob = Instantiate(*model, &hole->pasteTrash->transform());
  // PasteDot knows paste by this name alone, so the name and the place are set before the blob is
  // made active.
  blob.name = PasteDot::kPasteName;
  const Vector3 at = nozzle->transform().position();
  blob.transform().SetPosition({at.x, at.y, 0});
  blob.transform().SetRotation(0);
  blob.SetActive(true);
}

// ---- the completion test

void Controller::Switch() {
  // Tests whether the current phase, or its current tooth, is finished and moves on if so. It may
  // be called every frame, since it changes nothing until then. The delayed steps hold this handle
  // in case the controller goes first.
  Handle<Controller> self(this);
  switch (currPhase) {
    case SARRO:
    case BRUSH:
      // Once: the next tool's narration may take a while to come.
      if (index != currPhase || !AllPieceCleaned(currPhase == SARRO ? sarro : dirties)) return;
      if (ToolsMovement* tool = At(Tools, index)) tool->Used();
      StopAudios();
      // This makes the index test above fail on the next call, so the tool change starts only
      // once.
      ++index;
      StartRoutine(ChangeToolRoutine());
      return;
    case TALADRO:
      // The list is empty between two teeth, and that must not count as all cleaned.
      if (!cariesPiece.empty() && AllPieceCleaned(cariesPiece)) EndBigToothDrill();
      return;
    case PISTOLA:
      if (!individualBacteria.empty() && AllPieceCleaned(individualBacteria)) EndBigToothGerms();
      return;
    case PASTE: {
      WhiteHoleArea* hole = At(whiteHoleAreas, indexCaries);
      if (!hole || !AllPieceCleaned(hole->pasteDots)) return;
      if (indexCaries < Count(whiteHoleAreas) - 1) {
        SetOffHand();
        hole->FinishWhitehole();
        // Raised now and not in the delayed step, so the next call already tests the next hole
        // instead of finishing this one again.
        ++indexCaries;
        After(1, [self] {
          if (!self) return;
          if (WhiteHoleArea* next = At(self->whiteHoleAreas, self->indexCaries)) {
            next->StartWhitehole();
            self->currBoxCollider = next->col;
          }
        });
        // The next hole starts after one second while the row is still sliding; toolReady holds
        // the paste back until it stands still.
        if (allBigTooth && indexCaries < Count(bigToothPosition))
          StartRoutine(LerpMovement(1, allBigTooth, bigToothPosition[static_cast<size_t>(indexCaries)], true));
      } else {
        StopAudios();
        wait = true;
        hole->FinishWhitehole();
        Stars(15);
        After(1, [self] {
          if (self) self->StartNewPhase(3);
        });
      }
      return;
    }
    case LASER: {
      WhiteHoleArea* hole = At(whiteHoleAreas, indexCaries);
      // The laser has no list of pieces: the hole's own flag says when it is done.
      if (!hole || !hole->cleaned) return;
      if (indexCaries < Count(whiteHoleAreas) - 1) {
        Stars(5);
        SetOffHand();
        NextBigTooth();
        After(1, [self] {
          if (!self) return;
          if (WhiteHoleArea* next = At(self->whiteHoleAreas, self->indexCaries)) {
            next->StartLaser();
            self->currBoxCollider = next->col;
          }
        });
      } else {
        StopAudios();
        wait = true;
        Stars(15);
        After(1, [self] {
          if (self) self->StartNewPhase(4);
        });
      }
      return;
    }
    case PULIR: {
      BigTooth* tooth = At(bigTooth, indexCaries);
      if (!tooth || !tooth->cleaned) return;
      if (indexCaries < Count(bigTooth) - 1) {
        SetOffHand();
        Stars(15);
        NextBigTooth();
        After(1, [self] {
          if (!self) return;
          if (BigTooth* next = At(self->bigTooth, self->indexCaries)) {
            next->StartBigTooth();
            self->currBoxCollider = next->col;
            if (!self->dragging) self->ActiveColliders(false);
          }
        });
      } else {
        StopAudios();
        wait = true;
        Stars(15);
        // The caries marks go only after the last tooth is polished.
        for (auto& mark : cariesToRemove)
          if (GameObject* m = mark.get()) m->SetActive(false);
        // Place 5 lies past a bar of five buttons, so this call leads to EndDelay.
        After(1, [self] {
          if (self) self->StartNewPhase(5);
        });
      }
      return;
    }
    default: return;
  }
}

}  // namespace Dentist
