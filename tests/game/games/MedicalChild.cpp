/*
 * Plays the medical game by polling: PlayUntil calls Act until its condition holds or the time is
 * up, and Act reads the controller's present state, makes at most one gesture and returns. No
 * progress is remembered between calls, so each choice follows from what the controller shows at
 * that moment. Bring turns world positions into the design pixels that the harness's finger works
 * in. Where Act finds nothing to do it runs the clock 0.2 s, which lets the loop reach its
 * deadline.
 */
#include "tests/game/games/MedicalChild.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/games/care/Medical/Espiga.h"
#include "game/games/care/Medical/EstetoscopioDot.h"
#include "game/games/care/Medical/Medidor.h"
#include "game/games/care/Medical/Nails.h"
#include "game/games/care/Medical/Tension.h"
#include "game/games/care/Medical/ToolMovement.h"

using namespace engine;
using Medical::Controller;

namespace medicaltest {

Vector2 MedicalChild::Design(Vector3 world) { return Camera::main()->WorldToDesignPoint(world); }

bool MedicalChild::PlayUntil(const std::function<bool()>& done, double seconds) {
  // The deadline is checked only between gestures, so one begun just before it may run past. Since
  // done() is asked first, a late success still returns true.
  const double end = Time::timeAsDouble + seconds;
  while (!done()) {
    if (Time::timeAsDouble > end) return false;
    Act();
  }
  return true;
}

// Needs a live controller and a current tool; Act checks both before calling.
void MedicalChild::Bring(Vector3 world) {
  Controller& c = *Game();
  h_.Drag(Design(c.currTool->transform().position()), Design(world), 0.6);
  h_.Step(2);
}

void MedicalChild::Act() {
  Controller* game = Game();
  if (!game || game->gameFinished) {
    h_.RunSeconds(0.2);
    return;
  }
  Controller& c = *game;
  // The eye test: each slider to the star's snap point.
  if (c.OculistPanel && c.OculistPanel->activeSelf()) {
    // One slider is set per call, the first that is not yet correct. A vertical one with target
    // index 2 looks for "MarkV2". If the mark or the knob is absent, the call only waits.
    for (auto& m : c.oculistaTools) {
      if (!m || m->correct) continue;
      const std::string mark = std::string(m->vertical ? "MarkV" : "MarkH") + std::to_string(m->targetIndex());
      const GameObject* place = GameObject::Find(mark);
      const auto* knob = m->slider ? m->slider->handle.get() : nullptr;
      if (!place || !knob) break;
      h_.Drag(knob->canvasCenter(), place->GetComponent<RectTransform>()->canvasCenter(), 0.6);
      h_.RunSeconds(0.3);
      return;
    }
    h_.RunSeconds(0.2);
    return;
  }
  Medical::ToolMovement* tool = c.currTool.get();
  // A tool that is not out, or still sliding in, or a phase between its steps: wait.
  if (!tool || !tool->gameObject().activeInHierarchy() || !tool->baseCollider || !tool->baseCollider->enabled() ||
      c.isDragging || c.medicalPanel->gameObject().activeSelf()) {
    h_.RunSeconds(0.2);
    return;
  }
  switch (c.currPhase) {
    case Controller::ESPIGAS:
      // A thorn on the tweezers goes to the tray before another is looked for, so each thorn takes
      // two calls: one to pick it up, one to drop it.
      if (c.currEspiga) {
        Bring(c.desireBandejaPos->transform().position());
        return;
      }
      for (auto& spike : c.totalEspigas)
        if (spike && spike->col && spike->col->enabled()) {
          Bring(spike->transform().position());
          return;
        }
      break;
    case Controller::ESTETOSCOPIO:
    case Controller::OCULISTA:
      if (c.nutmegCol && c.nutmegCol->enabled()) {
        Bring(c.nutmegCol->transform().position());
        return;
      }
      break;
    case Controller::ESTETOSCOPIO_V2:
      if (c.dot && c.dot->gameObject().activeSelf()) {
        Bring(c.dot->transform().position());
        return;
      }
      break;
    case Controller::TENSION:
      if (c.tensionTool && c.tensionTool->col && c.tensionTool->col->enabled()) {
        h_.Tap(Design(c.tensionTool->transform().position()));
        h_.RunSeconds(0.15);
        return;
      }
      break;
    case Controller::BRUSH:
    case Controller::POLISH:
      for (auto& claw : c.totalNails) {
        Medical::Nails* n = claw.get();
        if (!n || n->cleaned || !n->col || !n->col->enabled()) continue;
        const Vector2 on = Design(n->transform().position());
        h_.Press(Design(tool->transform().position()));
        h_.Step();
        h_.Move(on);
        // The finger stays on the claw until it is cleaned or its collider goes off, for at most
        // timeNails plus a second. It is lifted either way, and a claw left unfinished is picked
        // again by the next call.
        h_.RunUntil([n] { return n->cleaned || !n->col || !n->col->enabled(); }, c.timeNails + 1);
        h_.Release(on);
        h_.Step(2);
        return;
      }
      break;
    default: break;
  }
  h_.RunSeconds(0.2);
}

}  // namespace medicaltest
