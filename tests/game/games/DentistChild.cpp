/*
 * Works out a child's next gesture from the state of the dentist controller and carries it out
 * through the test harness. PlayUntil calls Act again and again, and Act opens the next phase from
 * the button bar, hands over to WorkMouth or WorkTeeth, or lets one frame pass. Those two pick the
 * first thing left to do in the current phase and mostly finish it with Hold. The game runs on
 * during a gesture, so targets are watched through handles, and the state is read afresh for each
 * gesture.
 */
#include "tests/game/games/DentistChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/frame/Hand.h"
#include "game/games/care/Dentist/Bacteria.h"
#include "game/games/care/Dentist/BigTooth.h"
#include "game/games/care/Dentist/Clean.h"
#include "game/games/care/Dentist/PasteDot.h"
#include "game/games/care/Dentist/ToolsMovement.h"
#include "game/games/care/Dentist/Tooth.h"
#include "game/games/care/Dentist/WhiteHoleArea.h"

using namespace engine;
using Dentist::Controller;

namespace dentisttest {
namespace {

double Now() { return Time::realtimeAsDouble; }

bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }

// A hop as long as this makes the paste gun drop a blob.
const Vector3 kHop{0.65f, 0, 0};

}  // namespace

// Null while no "Dentist" object exists, for instance in another scene; Act then just waits a
// frame.
Controller* DentistChild::Game() {
  GameObject* root = GameObject::Find("Dentist");
  return root ? root->GetComponent<Controller>() : nullptr;
}

Vector2 DentistChild::Design(Vector3 world) { return Camera::main()->WorldToDesignPoint({world.x, world.y, 0}); }

bool DentistChild::PlayUntil(const std::function<bool()>& done, double seconds) {
  // Kept in a member so that Hold can also stop in the middle of a gesture. If Act is called
  // without PlayUntil, done_ is empty, which is why Hold tests it before calling it.
  done_ = done;
  deadline_ = Now() + seconds;
  while (!done()) {
    // The deadline is looked at only between gestures, so a long hold can run past it before false
    // is returned.
    if (Now() > deadline_) return false;
    Act();
  }
  return true;
}

// False means only that there was no tool to grab. A hold that runs out of time still returns
// true, because a gesture was made, and the next Act looks at the state again.
bool DentistChild::Hold(Vector3 world, const std::function<bool()>& until, double seconds) {
  Controller* c = Game();
  GameObject* tool = c ? c->currTool.get() : nullptr;
  if (!tool) return false;
  h_.Press(Design(tool->transform().position()));
  const Vector2 to = Design(world);
  h_.Move(to);
  const double end = Now() + seconds;
  while (!until() && Now() < end && !(done_ && done_())) h_.Step();
  h_.Release(to);
  return true;
}

void DentistChild::Act() {
  Controller* c = Game();
  if (!c || c->gameFinished || !c->start) {
    h_.Step();
    return;
  }
  // True in the phases from TALADRO to PULIR while their close-up view is not open yet; there is
  // no tool to use then, only a button to press.
  const bool bar = c->currPhase >= Controller::TALADRO && c->currPhase <= Controller::PULIR && c->secondPhase &&
                   !c->secondPhase->activeSelf();
  if (bar) {
    // The hand points at the button of the phase to open.
    Hand* hand = c->hand.get();
    if (hand && hand->gameObject().activeSelf() && c->buttons) {
      // The buttons stand in phase order starting at TALADRO, so TALADRO takes child 0 and the
      // phase after it child 1.
      Transform* button = c->buttons->transform().children()[static_cast<size_t>(c->currPhase - Controller::TALADRO)];
      h_.Tap(Design(button->position()));
      return;
    }
    h_.Step();
    return;
  }
  GameObject* tool = c->currTool.get();
  // index must have caught up with currPhase, otherwise the tool still belongs to the phase
  // before.
  const bool toolOut = Shown(tool) && !c->dragging && c->index == c->currPhase;
  if (toolOut && c->currPhase <= Controller::RADIOGRAPHY && WorkMouth(*c)) return;
  if (toolOut && c->currPhase >= Controller::TALADRO && Shown(c->secondPhase.get()) && WorkTeeth(*c)) return;
  // Reached also when the workers find nothing to do. Without this frame time would stand still,
  // and PlayUntil would neither see a change nor reach its deadline.
  h_.Step();
}

bool DentistChild::WorkMouth(Controller& c) {
  GameObject* tool = c.currTool.get();
  switch (c.currPhase) {
    case Controller::RESTOS: {
      const Vector2 from = Design(tool->transform().position());
      // Each piece takes two gestures: one drag brings the tweezers to it, and the next, once it
      // is held, carries it to the tray.
      if (c.currRestosPiece) {
        h_.Drag(from, Design(c.bandejaFinalPos->transform().position()), 0.3);
        h_.RunSeconds(0.5);  // the tweezers go back to their place
        return true;
      }
      for (auto& piece : c.allRestos) {
        GameObject* p = piece.get();
        if (!p || p->transform().parent() != &c.patientRig->transform()) continue;  // in the tray
        h_.Drag(from, Design(p->transform().position()), 0.3);
        return true;
      }
      return false;
    }
    case Controller::SARRO:
    case Controller::BRUSH: {
      const auto& teeth = c.currPhase == Controller::SARRO ? c.sarro : c.dirties;
      for (auto& t : teeth) {
        Dentist::Tooth* tooth = t.get();
        if (!tooth || tooth->cleaned) continue;
        const int phase = c.currPhase;
        Handle<Dentist::Tooth> target(tooth);
        // The last tooth may end the phase, so the hold also stops on a phase change and does not
        // go on rubbing with the phase over.
        return Hold(
            tooth->transform().position(),
            [target, phase] { return !target || target->cleaned || Game()->currPhase != phase; }, 10);
      }
      return false;
    }
    case Controller::RADIOGRAPHY:
      for (auto& t : c.dirties) {
        Dentist::Tooth* tooth = t.get();
        if (!tooth || !tooth->hasCaries) continue;
        Handle<GameObject> scanner(tool);
        // The scan has no flag on the tooth to watch; it is over when the scanner disappears.
        return Hold(
            tooth->transform().position(), [scanner] { return !Shown(scanner.get()); }, 30);
      }
      return false;
    default: return false;
  }
}

bool DentistChild::WorkTeeth(Controller& c) {
  if (!c.toolReady) return false;  // a tooth is sliding into view
  // A negative indexCaries becomes a huge number in this cast and is caught by the k >= size()
  // checks below.
  const size_t k = static_cast<size_t>(c.indexCaries);
  switch (c.currPhase) {
    case Controller::TALADRO:
      for (auto& s : c.cariesPiece) {
        Dentist::Clean* spot = s.get();
        if (!spot || spot->cleaned || !spot->ready) continue;
        Handle<Dentist::Clean> target(spot);
        return Hold(
            spot->transform().position(), [target] { return !target || target->cleaned; }, 10);
      }
      return false;
    case Controller::PISTOLA:
      for (auto& g : c.individualBacteria) {
        Dentist::Bacteria* germ = g.get();
        // A germ whose collider is off cannot be hit yet, so it is passed over and the next one is
        // tried.
        if (!germ || germ->cleaned || !germ->col || !germ->col->enabled()) continue;
        Handle<Dentist::Bacteria> target(germ);
        return Hold(
            germ->transform().position(), [target] { return !target || target->cleaned; }, 3);
      }
      return false;
    case Controller::PASTE: {
      if (k >= c.whiteHoleAreas.size()) return false;
      Dentist::WhiteHoleArea* hole = c.whiteHoleAreas[k].get();
      // The places are copied before the gun is pressed, because the moves below run the game and
      // change which dots still need paste.
      std::vector<Vector3> todo;
      for (auto& d : hole->pasteDots)
        if (d && !d->paste && d->col && d->col->enabled()) todo.push_back(d->transform().position());
      if (todo.empty()) return false;
      h_.Press(Design(c.currTool->transform().position()));
      // Blobs come by distance moved, so the gun hops 0.65 to the side and back, and the second
      // leg ends on the dot itself.
      for (const Vector3& dot : todo) {
        h_.Move(Design(dot + kHop));
        h_.Move(Design(dot));
      }
      h_.Step(2);
      h_.Release(Design(todo.back()));
      return true;
    }
    case Controller::LASER: {
      if (k >= c.whiteHoleAreas.size()) return false;
      Dentist::WhiteHoleArea* hole = c.whiteHoleAreas[k].get();
      // The tool works only against the collider the controller has set, so until that is this
      // hole's own, a hold would do nothing.
      if (!hole || hole->cleaned || !hole->secondphase || c.currBoxCollider != hole->col.get()) return false;
      Handle<Dentist::WhiteHoleArea> target(hole);
      return Hold(
          hole->transform().position(), [target] { return !target || target->cleaned; }, 10);
    }
    case Controller::PULIR: {
      if (k >= c.bigTooth.size()) return false;
      Dentist::BigTooth* tooth = c.bigTooth[k].get();
      if (!tooth || tooth->cleaned || c.currBoxCollider != tooth->col.get()) return false;
      Handle<Dentist::BigTooth> target(tooth);
      return Hold(
          tooth->transform().position(), [target] { return !target || target->cleaned; }, 10);
    }
    default: return false;
  }
}

}  // namespace dentisttest
