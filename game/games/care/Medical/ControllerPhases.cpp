// The work of each phase: thorns into the tray, the heart and the lungs, the
// eye test, the pump, and the claws.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Hand.h"
#include "game/games/care/Medical/Controller.h"
#include "game/games/care/Medical/Espiga.h"
#include "game/games/care/Medical/EstetoscopioDot.h"
#include "game/games/care/Medical/Medidor.h"
#include "game/games/care/Medical/Nails.h"
#include "game/games/care/Medical/Tension.h"
#include "game/games/care/Medical/ToolMovement.h"

using namespace engine;

namespace Medical {
namespace {

// Rounds to whole microseconds, so that widening a float to double leaves no stray digits in the
// wait: 0.7f widens to 0.69999998..., and comes back as 0.7.
double Exact(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

// Where the n-th thorn lies in the tray, from its place: side by side.
Vector3 TraySpot(int n) { return {(static_cast<float>(n % 4) - 1.5f) * 0.32f, (n / 4) * 0.1f, 0}; }

void Show(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// ---- phase 0, thorns

void Controller::CatchEspiga(Espiga& esp) {
  ToolMovement* tool = currTool.get();
  // One thorn at a time: currEspiga stays set from here until LeaveEspiga clears it, so a second
  // thorn brushed on the way is left where it is.
  if (currEspiga || !tool || !isDragging || currPhase != ESPIGAS) return;
  if (!toolSound.empty()) ManagerSound::PlayEffect(toolSound[ESPIGAS]);
  if (ParticleSystem* puff = espigas.get()) {
    puff->transform().SetPosition(esp.transform().position());
    puff->Play();
  }
  currEspiga = Handle<Espiga>(esp);
  esp.Catch();
  if (Animator* tweezers = tool->GetComponent<Animator>()) tweezers->Play("Catch");
  // As a child of the tool the thorn follows the drag; LeaveEspiga later moves it under the tray.
  esp.transform().SetParent(&tool->transform(), true);
  if (Animator* tray = bandeja.get()) {
    tray->gameObject().SetActive(true);
    tray->Play("Show");
  }
  StartRoutine(HandDelay());
}

void Controller::LeaveEspiga() {
  Espiga* spike = currEspiga.get();
  // With nothing held, the call must not add to the count or close the tray.
  if (!spike) return;
  if (Animator* tray = bandeja.get()) {
    const auto& places = tray->transform().children();
    if (!places.empty()) {
      spike->transform().SetParent(places.front(), true);
      // The count before this thorn is its index, so the first goes to x = -1.5 * 0.32 = -0.48 at
      // height 0, and the fifth to the same x, 0.1 higher. Raising cleanedEspigas earlier would
      // leave the first place empty.
      spike->transform().SetLocalPosition(TraySpot(cleanedEspigas));
    }
    tray->Play("Hide");
  }
  Stars(5, spike->transform().position());
  if (ToolMovement* tool = currTool.get())
    if (Animator* tweezers = tool->GetComponent<Animator>()) tweezers->Play("Idle");
  // Lets CatchEspiga accept the next thorn.
  currEspiga = {};
  ShowHand(false);
  ++cleanedEspigas;
  // The list's size sets the goal: with six thorns, the sixth one left takes the tool away, starts
  // the zoom and brings on the check-list.
  if (cleanedEspigas >= static_cast<int>(totalEspigas.size())) {
    if (ToolMovement* tool = currTool.get()) tool->gameObject().SetActive(false);
    zooming_ = StartRoutine(ZoomScene(false));
    StartRoutine(MedicalPanel());
  }
}

// ---- phases 1 and 2, heart and lungs; phase 3's drop on the patient

void Controller::Interaction() {
  ShowHand(false);
  if (currPhase == ESTETOSCOPIO) {
    zooming_ = StartRoutine(ZoomScene(true));
    if (ToolMovement* tool = currTool.get()) tool->gameObject().SetActive(false);
    PanelEstetoscopio(false);
  } else if (currPhase == OCULISTA && OculistPanel && !OculistPanel->activeSelf() && !completedOculist) {
    OculistaIn = false;
    // Time and target are both set before the zoom routine starts; the eye zoom has a time of its
    // own.
    timeZoom = eyeZoomTime;
    SetZoomTarget(eyesZoom);
    zooming_ = StartRoutine(ZoomScene(true));
    if (ToolMovement* tool = currTool.get()) tool->gameObject().SetActive(false);
    if (BoxCollider2D* area = nutmegCol.get()) area->SetEnabled(false);
    // The target must be drawn before ShowSliderHint below, which reads it through
    // Medidor::targetIndex.
    DrawOculistTarget();
    OculistPanel->SetActive(true);
    // The rig stays hidden for the whole eye test; DelayTensionPanel shows it again.
    if (SkeletonAnimation* rig = nutmeg.get()) rig->gameObject().SetActive(false);
    ShowSliderHint();
  }
}

// Runs twice for one panel. The first call shows the heart and starts DelayEstetoscopioV2, which
// closes the panel and calls again with true; that second call shows the lungs and moves on to the
// next phase.
void Controller::PanelEstetoscopio(bool secondPhase) {
  Show(globalEstetoscopioPanel, true);
  if (Animator* panel = estetoscopioPanel.get()) {
    panel->gameObject().SetActive(true);
    panel->Play("Show");
  }
  Show(heartBeatgo, !secondPhase);
  Show(lung, secondPhase);
  if (!secondPhase)
    StartRoutine(DelayEstetoscopioV2());
  else
    Next();
}

Routine Controller::DelayEstetoscopioV2() {
  co_await Seconds{1};
  for (int beat = 0; beat < 2; ++beat) {
    // The second beat waits for the first to end: the handle is polled once a frame until it is
    // empty. A sound that never started gives an empty handle and holds nothing up.
    source = ManagerSound::PlayEffect(heartBeat);
    Log::Info("Medical: heartbeat");
    while (source) co_await NextFrame{};
  }
  if (Animator* panel = estetoscopioPanel.get()) panel->Play("Hide");
  // Time for "Hide" to play before the same panel comes back with the lungs.
  co_await Seconds{1.3};
  PanelEstetoscopio(true);
}

void Controller::NewDot() { StartRoutine(NewDotDelay()); }

// Draws until the spot is at least dotMinDistance from the previous one, in Nutmeg's local frame.
// A zero dotPos means there is no previous spot; the first draw then stands in for it, so the loop
// draws again. The number of draws goes out through the pointer, which may be null.
Vector3 Controller::DrawDotPosition(int* draws) const {
  auto draw = [this] {
    return Vector3{Random::Range(spawnRandomSizeX.x, spawnRandomSizeX.y),
                   Random::Range(spawnRandomSizeY.x, spawnRandomSizeY.y), 0};
  };
  Vector3 at = draw();
  const Vector3 last = dotPos == Vector3{} ? at : dotPos;
  int n = 1;
  // Ranges too small to hold two spots that far apart must not hang the
  // game: after the last draw that spot is kept, near the previous one.
  while (Vector3::Distance(at, last) < dotMinDistance && n < kMaxDotDraws) {
    at = draw();
    ++n;
  }
  if (draws) *draws = n;
  return at;
}

// Each spot leads to the next: DotTouched starts this routine again. The count is checked before
// the wait and raised only when a spot is made, so with maxInteractions at 3 the call after the
// third touch closes the panel instead.
Routine Controller::NewDotDelay() {
  if (currInteractions >= maxInteractions) {
    if (Animator* panel = estetoscopioPanel.get()) panel->Play("Hide");
    StartRoutine(MedicalPanel());
    co_return;
  }
  co_await Seconds{Exact(Random::Range(0.5f, 1.0f))};
  // The phase may have changed during the wait, and a late spot must not appear in another one.
  if (currPhase != ESTETOSCOPIO_V2) co_return;
  GameObject* model = dotTemplate.get();
  SkeletonAnimation* rig = nutmeg.get();
  if (!model || !rig) co_return;
  ++currInteractions;
  int draws = 0;
  const Vector3 at = DrawDotPosition(&draws);
  // As a child of the rig the spot moves and scales with her, and its local position is in the
  // frame of the spawn ranges.
  GameObject& spot = Instantiate(*model, &rig->transform());
  spot.name = "Spot" + std::to_string(currInteractions);
  spot.transform().SetLocalPosition(at);
  spot.SetActive(true);
  dotPos = at;
  // DotTouched accepts no spot but this one.
  dot = Handle<EstetoscopioDot>(spot.GetComponent<EstetoscopioDot>());
  Log::Info("Medical: spot " + std::to_string(currInteractions) + " after " + std::to_string(draws) + " draws");
  if (!isDragging) HandMovement(false);  // the hand shows the way to the new spot
}

void Controller::DotTouched(EstetoscopioDot& spot) {
  // Clearing dot below makes a spot count once: another touch from it no longer matches, so it
  // cannot start a second chain of spots.
  if (currPhase != ESTETOSCOPIO_V2 || dot != &spot || !isDragging) return;
  if (auto* area = spot.GetComponent<Collider2D>()) area->SetEnabled(false);
  const Vector3 at = spot.transform().position();
  spot.gameObject().SetActive(false);
  dot = {};
  ShowHand(false);
  StartRoutine(NewDotDelay());
  Stars(5, at);
  ManagerSound::PlayEffect(cough);
}

// ---- phase 3, the eyes

void Controller::DrawOculistTarget() {
  const int n = static_cast<int>(randomOculistReferencePoses.size());
  // Index 4 is never the target: the draws step past it.
  yMedidor = Random::Range(1, n - 1);
  if (yMedidor == 4) yMedidor = 5;
  xMedidor = Random::Range(2, n - 2);
  if (xMedidor == 4) xMedidor = 3;
  // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
  // An empty list gives 0 for both indices and returns below, before anything is looked up.
  yMedidor = std::clamp(yMedidor, 0, std::max(0, n - 1));
  xMedidor = std::clamp(xMedidor, 0, std::max(0, n - 1));
  Log::Info("Medical: eye target " + std::to_string(xMedidor) + " " + std::to_string(yMedidor));
  if (n == 0) return;
  if (GameObject* mark = referenceOculist.get())
    if (auto* rt = mark->GetComponent<RectTransform>()) {
      // Both axes read the same list of chart coordinates. At 100 pixels per unit a coordinate of
      // 1.5 lies 150 pixels right of the anchor, or 150 above it, as canvas y runs down.
      const float ppu = oculistaTools.empty() || !oculistaTools.front() ? 100 : oculistaTools.front()->pixelsPerUnit;
      rt->anchoredPosition = {randomOculistReferencePoses[static_cast<size_t>(xMedidor)] * ppu,
                              -randomOculistReferencePoses[static_cast<size_t>(yMedidor)] * ppu};
    }
}

bool Controller::CheckAList(const std::vector<Handle<Medidor>>& list) {
  // An empty handle counts as not correct; an empty list passes.
  return std::all_of(list.begin(), list.end(), [](const Handle<Medidor>& m) { return m && m->correct; });
}

void Controller::CheckOculist() {
  if (completedOculist || !OculistPanel || !OculistPanel->activeSelf()) return;
  if (!CheckAList(oculistaTools)) return;
  // Set before the routine starts, so that further checks return early and the ending runs once.
  completedOculist = true;
  StartRoutine(DelayOculist());
}

void Controller::SliderReleased() {
  // Medidor::Released has already updated its correct flag, so the hint passes on to the next
  // unsolved slider or goes away.
  if (currPhase == OCULISTA && !completedOculist) ShowSliderHint();
}

void Controller::ShowSliderHint() {
  // The hand drags the first slider still off its mark to the mark.
  Hand* h = hand.get();
  if (!h) return;
  for (auto& m : oculistaTools) {
    Medidor* slider = m.get();
    if (!slider || slider->correct || !slider->slider) continue;
    SnapSlider& s = *slider->slider;
    RectTransform* knob = s.handle.get();
    auto* track = s.GetComponent<RectTransform>();
    if (!knob || !track) continue;
    const Rect r = track->canvasRect();
    // The target's share of the track: index 3 of 5 steps is 3 / 4 = 0.75. A vertical track counts
    // from the bottom, so on one 400 high the goal is 100 below its top. A single step would
    // divide by zero, hence the 0.
    const float t = s.steps > 1 ? static_cast<float>(slider->targetIndex()) / static_cast<float>(s.steps - 1) : 0;
    const Vector2 goal = s.axis == SnapSlider::Axis::Vertical ? Vector2{r.x + r.width / 2, r.y + r.height * (1 - t)}
                                                              : Vector2{r.x + r.width * t, r.y + r.height / 2};
    const Vector2 from = knob->canvasCenter();
    ShowHand(true);
    h->HoldAndTravel({from.x, from.y, 0}, {goal.x, goal.y, 0}, 2, 0.5f);
    return;
  }
  // No slider is left to point at.
  ShowHand(false);
}

Routine Controller::DelayOculist() {
  ShowHand(false);
  co_await NextFrame{};
  Stars(10, cam ? cam->transform().position() : Vector3{});
  co_await Seconds{1};
  Show(OculistPanel, false);
  co_await NextFrame{};
  StartRoutine(MedicalPanel());
}

// ---- phase 4, the pump

Routine Controller::DelayTensionPanel() {
  zooming_ = StartRoutine(ZoomScene(true));
  // Hidden since the eye test opened.
  if (SkeletonAnimation* rig = nutmeg.get()) rig->gameObject().SetActive(true);
  co_await Seconds{0.5};
  if (Animator* panel = estetoscopioPanel.get()) {
    panel->gameObject().SetActive(true);
    panel->Play("Show");
  }
  Show(tensionBand, true);
  co_await Seconds{1};
  // The hint is for a player who has not yet pumped during the waits above.
  if (!measuring_ && currClicks == 0) {
    ShowHand(true);
    HandMovement(true);
  }
}

void Controller::PumpTapped() {
  // Once the reading has begun, further taps neither count nor start a second reading.
  if (measuring_ || currPhase != TENSION) return;
  lastTap_ = Time::timeAsDouble;
  ManagerSound::PlayEffect(tensionButt);
  ShowHand(false);
  StartRoutine(SetTension());
}

// Each tap starts its own run of this routine. The first kPumpTaps runs light one segment and end
// at once; the next one stays on to measure.
Routine Controller::SetTension() {
  if (currClicks < kPumpTaps) {
    if (GameObject* segments = parentTension.get()) {
      const auto& children = segments->transform().children();
      const auto i = static_cast<size_t>(currClicks);
      // With fewer segments than taps the extra taps still count; they just light nothing.
      if (i < children.size()) children[i]->gameObject().SetActive(true);
    }
    currClicks += 1;
    Log::Info("Medical: pump " + std::to_string(static_cast<int>(currClicks)));
    co_return;
  }
  // The eleventh tap reads the pressure.
  measuring_ = true;
  if (Tension* pump = tensionTool.get()) pump->TensionOff();
  if (ToolMovement* tool = currTool.get()) tool->Glow(false);
  Log::Info("Medical: measuring");
  if (currPhase < static_cast<int>(toolSound.size())) ManagerSound::PlayEffect(toolSound[TENSION]);
  for (float c = 0; c <= 2;) {
    // Time is added before the curve is read, so the last pass reads it just past 2 seconds, where
    // it has reached 1, and the full values stay on show.
    c += Time::deltaTime;
    const float v = std::clamp(tensionCurve.Evaluate(c), 0.0f, 1.0f);
    if (TextRenderer* t = firstValue.get()) t->text = std::to_string(static_cast<int>(v * tensionFirst));
    // The cast drops the fraction: at v = 0.5 a tensionSecond of 75 shows 37.
    if (TextRenderer* t = secondValue.get()) t->text = std::to_string(static_cast<int>(v * tensionSecond));
    co_await NextFrame{};
  }
  co_await Seconds{0.5};
  if (Animator* panel = estetoscopioPanel.get()) panel->Play("Hide");
  StartRoutine(MedicalPanel());
}

// ---- phases 5 and 6, the claws

bool Controller::CheckNails() const {
  // all_of is true for an empty list, which would end the phase with no claw treated. A missing
  // claw, in contrast, counts as clean so that it cannot block the end.
  if (totalNails.empty()) return false;
  return std::all_of(totalNails.begin(), totalNails.end(), [](const Handle<Nails>& n) { return !n || n->cleaned; });
}

void Controller::CheckAllNails(bool first) {
  // The claw passes its own stage, and the report counts only if the game is in the matching
  // phase.
  if (!CheckNails() || (first ? currPhase != BRUSH : currPhase != POLISH)) return;
  if (ToolMovement* tool = currTool.get()) tool->gameObject().SetActive(false);
  if (first)
    Next();  // polishing begins at once, without the check-list
  else
    StartRoutine(MedicalPanel());
}

}  // namespace Medical
