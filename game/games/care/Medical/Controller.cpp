/*
 * Drives the check-up from phase to phase and moves the tool in the child's hand. ChangeTool reads
 * currentLevel as the phase, wakes that phase's tool, slides it in and sets up the view and
 * panels; MedicalPanel ticks the task and calls Next, which leads back to ChangeTool through
 * Next2. Between ToolGrabbed and ToolReleased isDragging is true, and Update2 then makes the tool
 * follow the finger. Timed steps are routines, so they look at handles and isDragging again after
 * a wait, as the tool or the phase may have changed meanwhile.
 */
#include "game/games/care/Medical/Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerSpaces.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/care/Medical/Espiga.h"
#include "game/games/care/Medical/EstetoscopioDot.h"
#include "game/games/care/Medical/Medidor.h"
#include "game/games/care/Medical/Nails.h"
#include "game/games/care/Medical/Tension.h"
#include "game/games/care/Medical/ToolMovement.h"
#include "game/progress/Wallet.h"

using namespace engine;

namespace Medical {
namespace {

// Waits are taken at microsecond precision: a float second such as 0.3f is a
// little more than 0.3 and would otherwise wait one frame longer.
double Exact(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

// A held tool stays where a child can take it again: inside the 4:3 middle,
// under the top bar.
const Rect kToolReach{-4.6f, -3.4f, 9.2f, 6.0f};

// An index outside the list gives null just as an empty handle does, so callers need one test for
// both.
template <class T>
T* At(const std::vector<Handle<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void Show(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}

void Play(const Handle<Animator>& panel, const char* state) {
  if (Animator* a = panel.get()) {
    // The panel is woken before its state is played, since MedicalPanel leaves it inactive after
    // hiding it.
    a->gameObject().SetActive(true);
    a->Play(state);
  }
}

}  // namespace

void Controller::Awake() {
  controller() = Handle<Controller>(this);
  if (!cam) cam = Handle<Camera>(Camera::main());
}

void Controller::OnDestroy() {
  if (ManagerSoundSource* s = source.get()) s->Stop(0);
  // The shared handle is cleared only while it still names this controller, so another one that
  // has registered in its own Awake since then keeps its place.
  if (Runtime::TryCurrent() && controller() == this) controller() = {};
}

void Controller::Start2() { StartRoutine(Begin()); }

void Controller::Next2() {
  // Dropped before the tool is hidden, so that a ToolReleased set off by the hiding returns at
  // once.
  isDragging = false;
  if (ToolMovement* tool = currTool.get()) tool->gameObject().SetActive(false);
  ChangeTool();
}

void Controller::Restart2() {
  auto reload = [] { ManagerScenes::LoadScene("Medical"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

Routine Controller::Begin() {
  co_await Seconds{Exact(startDelay)};
  ChangeTool();
}

Routine Controller::PlayNarrationLila() {
  const int line = indexNarration++;
  if (line < static_cast<int>(timeNarrations.size()))
    co_await Seconds{Exact(timeNarrations[static_cast<size_t>(line)])};
  if (line < static_cast<int>(narrations.size()) && narrations[static_cast<size_t>(line)])
    ManagerSound::PlayNarration(narrations[static_cast<size_t>(line)]);
}

// ---- the phases begin

void Controller::ChangeTool() {
  StopSoundTool(0.3f);
  StartRoutine(PlayNarrationLila());
  currPhase = currentLevel;
  Log::Info("Medical: phase " + std::to_string(currPhase));
  // A phase with no tool leaves currTool empty; the slide is then skipped but the phase's own
  // setup below still runs.
  currTool = Handle<ToolMovement>(At(allTools, currPhase));
  if (ToolMovement* tool = currTool.get()) {
    tool->gameObject().SetActive(true);
    if (BoxCollider2D* grab = tool->baseCollider.get()) grab->SetEnabled(true);
    tool->Glow(true);
    // Phases 0, 5 and 6 rest the tool at the second zoomed place, phase 2 at the first zoomed
    // place, and phases 1, 3 and 4 at the plain one.
    const Handle<GameObject>& to = currPhase == ESPIGAS || currPhase >= BRUSH ? desiredToolSecondPosZoom
                                   : currPhase == ESTETOSCOPIO_V2             ? desiredToolPosZoom
                                                                              : desireToolPos;
    StartRoutine(MovementDesired(to));
  }
  switch (currPhase) {
    case ESPIGAS:
      SetZoomTarget(spikesZoom);
      zooming_ = StartRoutine(ZoomScene(true));
      for (auto& spike : totalEspigas)
        if (Espiga* s = spike.get()) s->StartSpiga();
      break;
    case ESTETOSCOPIO:
      if (Animator* tray = bandeja.get()) tray->gameObject().SetActive(false);  // the thorns go with it
      // This only stores the target; the view does not move until a ZoomScene(true) is started.
      SetZoomTarget(heartZoom);
      if (BoxCollider2D* area = nutmegCol.get()) area->SetEnabled(true);
      break;
    case ESTETOSCOPIO_V2:
      // This phase sets no target of its own, so the zoom goes to whichever one was stored last.
      zooming_ = StartRoutine(ZoomScene(true));
      StartRoutine(NewDotDelay());
      Show(wardrobe, false);
      break;
    case OCULISTA:
      // Set before the zoom is started, because ZoomScene takes its duration from timeZoom.
      timeZoom = 1;
      if (BoxCollider2D* area = nutmegCol.get()) area->SetEnabled(true);
      zooming_ = StartRoutine(ZoomScene(false));
      break;
    case TENSION:
      timeZoom = zoomTime;  // the eye test's slow zoom is over
      if (TextRenderer* t = firstValue.get()) t->text = std::to_string(tensionValue);
      // Integer division: a tensionValue of 120 shows 120 over 60, and an odd value loses its
      // half.
      if (TextRenderer* t = secondValue.get()) t->text = std::to_string(tensionValue / 2);
      Show(globalEstetoscopioPanel, false);
      Show(globalTensionPanel, true);
      SetZoomTarget(pressureZoom);
      StartRoutine(DelayTensionPanel());
      Show(wardrobe, true);
      break;
    case BRUSH:
      SetZoomTarget(clawsZoom);
      zooming_ = StartRoutine(ZoomScene(true));
      for (auto& claw : totalNails)
        if (Nails* n = claw.get()) {
          n->gameObject().SetActive(true);
          n->ParepareNail();
        }
      break;
    case POLISH:
      for (auto& claw : totalNails)
        if (Nails* n = claw.get()) n->ResetClean();
      break;
    default: break;
  }
}

void Controller::SetZoomTarget(const ZoomTarget& target) {
  finalSceneSize = target.size;
  finalScenePos = target.pos;
}

// Slides the current tool to its resting place over one second, after a half-second wait, then
// lets the hand show the first move. With no place given the tool stays where it is, yet the hand
// still waits out the same time.
Routine Controller::MovementDesired(Handle<GameObject> desire) {
  co_await Seconds{0.5};
  Handle<ToolMovement> tool = currTool;
  if (!tool) co_return;
  const Vector3 from = tool->transform().position();
  const Vector3 to = desire ? desire->transform().position() : from;
  for (double t = 0; t < 1;) {
    // A child who takes the tool while it slides has it.
    if (!tool || isDragging) break;
    t += Time::deltaTime;
    // Capped at 1 so that the last step lands on the target and never past it: from x = -6 to x =
    // -2, a t of 0.25 gives -5 and a t of 1.01 gives -2.
    const float k = static_cast<float>(std::min(t, 1.0));
    tool->transform().SetPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0});
    co_await NextFrame{};
  }
  // The hint is skipped if the tool was taken during the slide or another tool has become current.
  if (tool && tool == currTool && !isDragging) HandMovement(false);
}

Routine Controller::ZoomScene(bool isZoom) {
  zooming_.Stop();  // a new zoom takes over from one still running
  GameObject* holder = zoom.get();
  if (!holder) co_return;
  // A handle is kept across the frames in place of the raw pointer, so that a holder destroyed in
  // the middle of a zoom is noticed.
  Handle<GameObject> z(*holder);
  // The zoom starts from wherever the holder is now, so one that replaces an unfinished zoom goes
  // on without a jump.
  const Vector3 startPos = holder->transform().localPosition();
  const Vector3 startScale = holder->transform().localScale();
  const Vector3 toPos = isZoom ? finalScenePos : Vector3{};
  const Vector3 toScale = isZoom ? Vector3{finalSceneSize, finalSceneSize, 1} : Vector3{1, 1, 1};
  // Read once, like both end points, so a later change of timeZoom or of the target does not bend
  // a zoom already running. At zero or less the loop is skipped and the holder goes straight to
  // its end place.
  const float duration = timeZoom;
  for (float t = 0; t < duration; t += Time::deltaTime) {
    if (!z) co_return;
    const float e = std::clamp(zoomCurve.Evaluate(t / duration), 0.0f, 1.0f);
    z->transform().SetLocalPosition(startPos + (toPos - startPos) * e);
    z->transform().SetLocalScale(startScale + (toScale - startScale) * e);
    co_await NextFrame{};
  }
  // The loop stops before it draws the curve's end, so the exact end values are written here.
  if (z) {
    z->transform().SetLocalPosition(toPos);
    z->transform().SetLocalScale(toScale);
  }
}

// ---- the check-list

Routine Controller::MedicalPanel() {
  // The tool stops following the finger before the panel appears. The waits add up to 5.7 seconds
  // before Next, or 9.2 in the polish phase, which adds a narration line, a happy Nutmeg and a
  // zoom out.
  isDragging = false;
  StopSoundTool(0.3f);
  ShowHand(false);
  Play(medicalPanel, "Show");
  co_await Seconds{1.5};
  ShowTick();
  co_await Seconds{2};
  if (Animator* panel = medicalPanel.get()) panel->Play("Hide");
  co_await Seconds{1.2};
  if (Animator* panel = medicalPanel.get()) panel->gameObject().SetActive(false);
  // ShowTick uses the index while the panel is up, so it moves on only afterwards: the first panel
  // ticks entry 0 and leaves 1 for the second.
  ++indexMedicalPanel;
  co_await Seconds{1};
  if (currPhase != POLISH) {
    Next();
    co_return;
  }
  StartRoutine(PlayNarrationLila());
  if (SkeletonAnimation* rig = nutmeg.get()) rig->SetAnimation(0, "ok", true);
  zooming_ = StartRoutine(ZoomScene(false));
  co_await Seconds{3.5};
  Next();
}

void Controller::ShowTick() {
  // When there is no tick for this index, the stars burst at the controller's own position
  // instead.
  GameObject* tick = At(completedTasks, indexMedicalPanel);
  if (tick) tick->SetActive(true);
  Show(globalEstetoscopioPanel, false);
  Show(globalTensionPanel, false);
  Show(tensionBand, false);
  Stars(10, tick ? tick->transform().position() : transform().position());
}

// ---- holding a tool

void Controller::GettingOffSet(Vector3 pos, Vector2 touchWorld) {
  // The gap between finger and tool is kept so that the tool does not jump under the finger. A
  // touch at x = 1.5 on a tool at 1.2 stores 0.3, and a finger at 2.0 then puts the tool at 1.7.
  toolOffSet = {touchWorld.x - pos.x, touchWorld.y - pos.y, 0};
}

void Controller::ToolGrabbed(ToolMovement& tool, int pointerId, Vector2 touchWorld) {
  HandMovement(true);
  if (tool.rotation) {
    // A turn still running from the last release is stopped first, so that two turns do not work
    // on the tool at once.
    tool.routine.Stop();
    tool.routine = tool.StartRoutine(tool.Rotation());
  } else {
    tool.canSound = true;
  }
  // The listening and looking tools speak once as they are taken; the
  // tweezers click on a thorn, the claw tools on a claw.
  if (currPhase >= ESTETOSCOPIO && currPhase <= OCULISTA && currPhase < static_cast<int>(toolSound.size()))
    ManagerSound::PlayEffect(toolSound[static_cast<size_t>(currPhase)]);
  // The colliders swap roles: while the tool is held its tip is live and its body cannot be
  // grabbed, and ToolReleased swaps them back.
  if (BoxCollider2D* grab = tool.baseCollider.get()) grab->SetEnabled(false);
  if (BoxCollider2D* tip = tool.littleCollider.get()) tip->SetEnabled(true);
  tool.Glow(false);
  isDragging = true;
  holdingPointer = pointerId;
  const Vector3 at = tool.transform().position();
  GettingOffSet(at, touchWorld);
  mousePos = {at.x, at.y, 0};
}

void Controller::ToolReleased(ToolMovement& tool, bool lifted) {
  if (!isDragging) return;
  const bool dropOnPatient = lifted && OculistaIn && currPhase == OCULISTA;
  if (tool.rotation) {
    tool.routine.Stop();
    // A tool hidden while held gets no turn back, as its object is no longer active.
    if (tool.gameObject().activeInHierarchy()) tool.routine = tool.StartRoutine(tool.CounterRotation());
  } else {
    tool.canSound = false;
  }
  // Worked out before the tip's collider goes off, because a trigger exit caused by that would
  // clear inBandeja and the thorn would miss the tray.
  const bool dropInTray = lifted && currPhase == ESPIGAS && inBandeja && currEspiga;
  if (BoxCollider2D* grab = tool.baseCollider.get()) grab->SetEnabled(true);
  if (BoxCollider2D* tip = tool.littleCollider.get()) tip->SetEnabled(false);
  isDragging = false;
  StopSoundTool(0.3f);
  if (dropInTray) {
    // Cleared by hand, so that the next release does not count as over the tray unless the tip
    // enters it again.
    inBandeja = false;
    LeaveEspiga();
  }
  if (dropOnPatient) Interaction();
  // Still out and waiting: it glows, and the hand shows the next move again.
  if (lifted && currTool == &tool && tool.gameObject().activeInHierarchy()) {
    tool.Glow(true);
    if (!HandShown()) HandMovement(false);
  }
}

void Controller::FollowFinger() {
  ToolMovement* tool = currTool.get();
  const InputSystem* input = InputSystem::Current();
  const PointerState* finger = input ? input->pointer(holdingPointer) : nullptr;
  if (!tool || !finger || !finger->pressed) {
    // The finger went without its lift reaching the tool: it lets go here.
    if (tool)
      ToolReleased(*tool, true);
    else
      isDragging = false;
    return;
  }
  // If the window point has no place in the world, the tool stays where it was for this frame.
  if (auto world = PointerSpaces::WindowToWorld(finger->position)) {
    // The reach runs from -4.6 to 4.6 across and from -3.4 to 2.6 up, so a finger that would put
    // the tool at x = 5 leaves it at 4.6.
    mousePos = {std::clamp(world->x - toolOffSet.x, kToolReach.x, kToolReach.x + kToolReach.width),
                std::clamp(world->y - toolOffSet.y, kToolReach.y, kToolReach.y + kToolReach.height), 0};
    tool->transform().SetPosition(mousePos);
  }
}

// ---- the per-frame step

void Controller::Update2() {
  if (isDragging) {
    FollowFinger();
    // isDragging is tested again because FollowFinger may have just released the tool, and a sound
    // started now would outlast the hold.
    if (ToolMovement* tool = currTool.get(); isDragging && tool && tool->PlaySound()) PlaySoundTool();
  }
  if (currPhase == OCULISTA && !completedOculist) CheckOculist();
  // Testing HandShown keeps the hint from being started anew on each frame once it is up.
  if (currPhase == TENSION && !measuring_ && !HandShown() && currTool && Time::timeAsDouble - lastTap_ > 2.5)
    HandMovement(false);  // a pause between taps: the hand shows the pump again
}

// ---- sound and stars

void Controller::PlaySoundTool() {
  // Update2 can call this on every frame of a hold; the live source keeps the sound from being
  // started over itself.
  if (source) return;
  if (currPhase < 0 || currPhase >= static_cast<int>(toolSound.size())) return;
  source = ManagerSound::PlayEffect(toolSound[static_cast<size_t>(currPhase)]);
}

void Controller::StopSoundTool(float time) {
  if (ManagerSoundSource* s = source.get()) s->Stop(time);
  // Emptied at once whatever time was passed, so that PlaySoundTool can start the next sound
  // without waiting for this one.
  source = {};
}

void Controller::Stars(int n, Vector3 at) {
  Log::Info("Medical: " + std::to_string(n) + " stars");
  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(n, at, true);
}

// ---- the guiding hand

Vector3 Controller::ScreenPoint(Vector3 world) const {
  // The main camera stands in when cam is empty; with neither, the hand is sent to the origin.
  const Camera* c = cam ? cam.get() : Camera::main();
  if (!c) return {};
  const Vector2 p = c->WorldToDesignPoint({world.x, world.y, 0});
  return {p.x, p.y, 0};
}

bool Controller::HandShown() const {
  const Hand* h = hand.get();
  return h && h->gameObject().activeSelf();
}

void Controller::ShowHand(bool shown) {
  if (Hand* h = hand.get()) h->gameObject().SetActive(shown);
}

// With toolClick false it shows the hand and plays the next move, from the tool to its target.
// With true, as a tool is taken, it only redirects a hand already on screen, and hides it from the
// brush phase on.
void Controller::HandMovement(bool toolClick) {
  Hand* h = hand.get();
  ToolMovement* tool = currTool.get();
  if (!h) return;
  if (!toolClick) {
    if (!tool || !tool->gameObject().activeInHierarchy()) return;
    ShowHand(true);
    const Vector3 from = ScreenPoint(tool->transform().position());
    // Where the tool goes next: a thorn still in the skin, the chest, the
    // spot, a claw still to do; the pump is tapped where it stands.
    GameObject* target = nullptr;
    switch (currPhase) {
      // The first thorn in list order whose collider is still enabled is the target, but once a
      // thorn is held the tray takes its place.
      case ESPIGAS:
        for (auto& spike : totalEspigas)
          if (Espiga* s = spike.get(); s && s->col && s->col->enabled()) {
            target = &s->gameObject();
            break;
          }
        if (currEspiga && desireBandejaPos) target = desireBandejaPos.get();
        break;
      case ESTETOSCOPIO:
      case OCULISTA:
        if (nutmegCol) target = &nutmegCol->gameObject();
        break;
      case ESTETOSCOPIO_V2:
        if (EstetoscopioDot* spot = dot.get(); spot && spot->gameObject().activeSelf()) target = &spot->gameObject();
        break;
      case BRUSH:
      case POLISH: {
        // Claws already cleaned are left out, and one of the rest is drawn at random; with none
        // left the target stays null.
        std::vector<Nails*> left;
        for (auto& claw : totalNails)
          if (Nails* n = claw.get(); n && !n->cleaned) left.push_back(n);
        if (!left.empty())
          target = &left[static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())))]->gameObject();
        break;
      }
      default: break;
    }
    // The pump phase has no target, so there the hand taps on the tool itself.
    if (target)
      h->HoldAndTravel(from, ScreenPoint(target->transform().position()), 2, 0.5f);
    else {
      h->Pos(from);
      h->ClickStatic();
    }
    return;
  }
  if (!HandShown()) return;
  if (currPhase >= BRUSH) {
    ShowHand(false);  // the claw tool is in hand: the child knows what to do
    return;
  }
  // The callback runs when the travel ends, by which time the hand may be gone, so it holds a
  // handle and not the raw pointer.
  Handle<Hand> pointer(h);
  auto clickAfter = [pointer] {
    if (Hand* p = pointer.get()) p->ClickStatic();
  };
  switch (currPhase) {
    case ESPIGAS:
      if (!totalEspigas.empty())
        if (Espiga* s = At(totalEspigas, Random::Range(0, static_cast<int>(totalEspigas.size()))))
          h->TravelTo(ScreenPoint(s->transform().position()), 1, clickAfter);
      break;
    case ESTETOSCOPIO:
    case OCULISTA:
      if (nutmegCol) h->TravelTo(ScreenPoint(nutmegCol->transform().position()), 0.5f, clickAfter);
      break;
    case ESTETOSCOPIO_V2:
      if (dot) h->TravelTo(ScreenPoint(dot->transform().position()), 1, clickAfter);
      break;
    case TENSION:
      if (tensionTool) {
        h->Pos(ScreenPoint(tensionTool->transform().position()));
        h->ClickStatic();
      }
      break;
    default: break;
  }
}

Routine Controller::HandDelay() {
  co_await Seconds{0.5};
  // Tested after the wait, so a hand hidden during that half second is not sent to the tray.
  if (HandShown() && desireBandejaPos)
    if (Hand* h = hand.get()) h->TravelTo(ScreenPoint(desireBandejaPos->transform().position()), 1);
}

}  // namespace Medical
