/*
 * Runs the visit as a chain of routines plus a per-frame step. StartDelay plays the opening and
 * starts ChangeToolRoutine, which puts the old tool away, speaks the next line, brings out the
 * tool at index and, in the open-mouth phases, lets ShowTool slide it in. ToolGrabbed and
 * ToolReleased mark the ends of a hold; in between, Update2 has FollowFinger move the tool.
 * currPhase picks the sound, effect and drop area, and the sliding routines watch dragging so that
 * they give way to the finger.
 */
#include "game/games/care/Dentist/Controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerSpaces.h"
#include "engine/platform/Device.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/care/Dentist/Bacteria.h"
#include "game/games/care/Dentist/BigTooth.h"
#include "game/games/care/Dentist/Clean.h"
#include "game/games/care/Dentist/PasteDot.h"
#include "game/games/care/Dentist/PieceDirty.h"
#include "game/games/care/Dentist/ToolsMovement.h"
#include "game/games/care/Dentist/Tooth.h"
#include "game/games/care/Dentist/WhiteHoleArea.h"
#include "game/progress/Wallet.h"
#include "game/services/Utils.h"

using namespace engine;

namespace Dentist {
namespace {

// Waits are taken at microsecond precision: a float second such as 0.3f is a
// little more than 0.3 and would otherwise wait one frame longer.
double Exact(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

constexpr float kToolFade = 0.2f;  // seconds a tool sound fades out over

// Gives null both for an index outside the list and for a handle whose object is gone, so callers
// need a single test.
template <class T>
T* At(const std::vector<Handle<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

void Controller::Awake() {
  cc() = Handle<Controller>(this);
  if (!cam) cam = Handle<Camera>(Camera::main());
}

void Controller::OnDestroy() {
  if (ManagerSoundSource* s = source.get()) s->Stop(0);
  // Clears the shared handle if it still points here, so a controller that has already taken its
  // place stays registered.
  if (engine::Runtime::TryCurrent() && cc() == this) cc() = {};
}

void Controller::Start2() { StartRoutine(StartDelay()); }

void Controller::Restart2() {
  auto reload = [] { ManagerScenes::LoadScene("Dentist"); };
  // The ads manager gets the reload as a callback; without a manager the scene reloads at once.
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

void Controller::After(float seconds, std::function<void()> action) {
  StartRoutine(Lumora::Utils::ActionRoutine(seconds, std::move(action)));
}

// ---- the opening and the tools of the open mouth

Routine Controller::StartDelay() {
  co_await Seconds{Exact(openingTime)};
  if (SkeletonAnimation* close = SprocketClose.get()) close->gameObject().SetActive(false);
  if (SkeletonAnimation* patient = patientRig.get()) patient->gameObject().SetActive(true);
  // This routine runs alongside the chair wait and sets currTool after its narration pause. The
  // loop below therefore holds start back until the wait is over and the first tool is out.
  StartRoutine(ChangeToolRoutine());
  co_await Seconds{Exact(chairTime)};
  index = 0;
  handPair.assign(handPositions.size(), Pair{});
  while (!currTool) co_await NextFrame{};
  start = true;
}

Routine Controller::ChangeToolRoutine() {
  co_await NextFrame{};
  if (GameObject* tool = currTool.get()) tool->SetActive(false);
  StopAudios();
  // Both lists may be shorter than the visit: a missing line is skipped and a missing pause counts
  // as 0 seconds.
  if (Clip line =
          indexAudio < static_cast<int>(narrations.size()) ? narrations[static_cast<size_t>(indexAudio)] : nullptr)
    ManagerSound::PlayNarration(line);
  const float pause =
      indexAudio < static_cast<int>(tempNarrations.size()) ? tempNarrations[static_cast<size_t>(indexAudio)] : 0.0f;
  co_await Seconds{Exact(pause)};
  // Cleared before ShowTool starts, since a hold left over from the old tool would end the slide
  // on its first step.
  dragging = false;
  ++indexAudio;
  ToolsMovement* tool = At(Tools, index);
  if (!tool) co_return;
  currTool = Handle<GameObject>(tool->gameObject());
  tool->gameObject().SetActive(true);
  tool->PrepareTool();
  // Set after the pause, so until here sounds, effects and drop areas still follow the previous
  // phase.
  currPhase = index;
  Log::Info("Dentist: phase " + std::to_string(currPhase));
  const Vector3 destination = toolDestination ? toolDestination->transform().position() : Vector3{};
  switch (index) {
    case RESTOS:
      for (auto& piece : allRestos)
        if (GameObject* p = piece.get())
          if (auto* dirty = p->GetComponent<PieceDirty>()) dirty->StartAnim();
      StartRoutine(ShowTool(destination));
      break;
    case SARRO:
    case BRUSH:
      if (index == BRUSH)
        if (Animator* tray = bandeja.get()) tray->gameObject().SetActive(false);
      for (auto& tooth : dirties)
        if (Tooth* t = tooth.get()) t->StartClean();
      StartRoutine(ShowTool(destination));
      break;
    case RADIOGRAPHY: StartRoutine(ShowTool({0, 7, 0})); break;
    default: break;
  }
}

Routine Controller::ShowTool(Vector3 destination) {
  ToolsMovement* tool = At(Tools, index);
  if (!tool) co_return;
  Handle<ToolsMovement> moving(tool);
  const Vector3 first = tool->transform().position();
  // With moveToInitialPos the destination is an offset: a tool at (2, -6) given {0, 7, 0} ends at
  // (2, 1). Otherwise it is the end point itself. Home is stored before the slide, so a tool taken
  // halfway still returns to the full target.
  const Vector3 target = tool->moveToInitialPos ? first + destination : destination;
  tool->home = target;
  for (double t = 0; t < 1;) {
    // A child who takes the tool while it slides has it.
    if (!moving || dragging) break;
    // The slide lasts one second; the cap at 1 keeps a long last frame from carrying the tool past
    // its target.
    t += Time::deltaTime;
    moving->transform().SetPosition(first + (target - first) * static_cast<float>(std::min(t, 1.0)));
    co_await NextFrame{};
  }
  if (!moving) co_return;
  const Vector3 tapAt = moving->moveToInitialPos || !toolDestination ? target : toolDestination->transform().position();
  ShowHand(true);
  if (Hand* h = hand.get()) {
    h->Pos(ScreenPoint(tapAt));
    h->ClickStatic();
  }
}

// ---- holding a tool

void Controller::GettingOffSet(Vector3 posTool, Vector2 touchWorld) {
  // Keeps the grip point under the finger. A tool at (2, 1) touched at (2.5, 1.25) stores (0.5,
  // 0.25); when the finger reaches (4, 3), FollowFinger puts the tool at (3.5, 2.75).
  toolOffSet = {touchWorld.x - posTool.x, touchWorld.y - posTool.y, 0};
}

void Controller::ActiveColliders(bool val) {
  if (BoxCollider2D* target = currBoxCollider.get()) target->SetEnabled(val);
}

void Controller::ToolGrabbed(ToolsMovement& tool, int pointerId, Vector2 touchWorld) {
  // Ends a slide home that is still under way, so it can't pull the tool from the finger.
  returning_.Stop();
  const Vector3 at = tool.transform().position();
  lastVector = {at.x, at.y, 0};
  dragging = true;
  holdingPointer = pointerId;
  GettingOffSet(at, touchWorld);
  mousePos = lastVector;
  HandNewMovement(true);
  ActiveColliders(true);
  if (currPhase == PISTOLA || currPhase == PASTE) {
    PlayAudios();
    if (ParticleSystem* p = tool.particles.get()) p->Play();
  }
  // While held, the tool works through its small tip collider, which stays off in the paste phase,
  // and the large grab collider is off. ToolReleased swaps them back.
  if (BoxCollider2D* tip = tool.littleCol.get()) tip->SetEnabled(currPhase != PASTE);
  if (BoxCollider2D* grab = tool.bigCol.get()) grab->SetEnabled(false);
}

void Controller::ToolReleased(ToolsMovement& tool, bool lifted) {
  // A tool hidden while held arrives with lifted false: it skips the sound stop, the tray drop and
  // the slide home, but its colliders and dragging are still reset.
  if (lifted) {
    StopAudios();
    if (currPhase == PISTOLA || currPhase == PASTE)
      if (ParticleSystem* p = tool.particles.get()) p->Stop();
    if (currPhase == RESTOS && inBandeja && currRestosPiece) {
      inBandeja = false;
      LeavePeaceOfDirty();
    }
  }
  // The tip's position before it goes off: where the tool was let go.
  const Vector3 tip = tool.tipPosition();
  if (BoxCollider2D* t = tool.littleCol.get()) t->SetEnabled(false);
  if (BoxCollider2D* grab = tool.bigCol.get()) grab->SetEnabled(true);
  dragging = false;
  ActiveColliders(false);
  // Let go outside the mouth (or off the enlarged tooth): back to its place.
  const Rect& area = currPhase <= RADIOGRAPHY ? mouthArea : bigToothArea;
  // RADIOGRAPHY is 3, so phases 0 to 3 test the mouth and later ones the enlarged tooth. An
  // inactive or departing tool gets no slide.
  if (lifted && !tool.pendingDestroyOrRemoved() && tool.gameObject().activeInHierarchy() &&
      !area.Contains({tip.x, tip.y}))
    returning_ = StartRoutine(ReturnTool(Handle<ToolsMovement>(tool), tool.home));
}

Routine Controller::ReturnTool(Handle<ToolsMovement> tool, Vector3 home) {
  if (!tool) co_return;
  const Vector3 from = tool->transform().position();
  for (double t = 0; t < toolReturnTime;) {
    co_await NextFrame{};
    // Checked after the wait, because the tool may have gone or been grabbed again during that
    // frame.
    if (!tool || dragging) co_return;
    t += Time::deltaTime;
    // With toolReturnTime at 0.35, 0.07 seconds give k = 0.2, a fifth of the way home. A time of 0
    // skips the loop, so the division never sees it.
    const float k = std::clamp(static_cast<float>(t / toolReturnTime), 0.0f, 1.0f);
    tool->transform().SetPosition(from + (home - from) * k);
  }
}

void Controller::FollowFinger() {
  GameObject* tool = currTool.get();
  const InputSystem* input = InputSystem::Current();
  const PointerState* finger = input ? input->pointer(holdingPointer) : nullptr;
  // With no tool to release, dragging is cleared directly, which stops Update2 from calling this
  // again.
  if (!tool || !finger || !finger->pressed) {
    // The finger went without a lift reaching the tool: it lets go there.
    if (ToolsMovement* t = tool ? tool->GetComponent<ToolsMovement>() : nullptr)
      ToolReleased(*t, true);
    else
      dragging = false;
    return;
  }
  // If the finger's position has no world point, the tool stays where it was for this frame.
  if (auto world = PointerSpaces::WindowToWorld(finger->position)) {
    mousePos = {world->x - toolOffSet.x, world->y - toolOffSet.y, 0};
    tool->transform().SetPosition(mousePos);
  }
}

// ---- the per-frame step

void Controller::Update2() {
  if (endGame || !start) return;
  if (dragging) {
    FollowFinger();
    // dragging is tested again because FollowFinger may just have let the tool go.
    if (dragging && currPhase == PASTE) {
      SpawnPaste();
      PlayAudios();
    }
  } else if (ParticleSystem* effect = At(toolsParticles, currPhase)) {
    StopAudios();
    if (effect->isPlaying()) effect->Stop();
  }
  PassEmptyPhase();
  // The paste, laser and polish phases are polled here each frame unless wait is set; a washed
  // germ calls Switch itself.
  if (currPhase > PISTOLA && !wait) Switch();
}

// ---- sound, stars, vibration

void Controller::PlayAudios() {
  // Callers repeat this every frame while a tool works, so a sound that is still held in source
  // must not be started again.
  if (source) return;
  if (currPhase < 0 || currPhase >= static_cast<int>(toolAudios.size())) return;
  source = ManagerSound::PlayEffect(toolAudios[static_cast<size_t>(currPhase)]);
}

void Controller::StopAudios() {
  // A sound told to stop counts as gone: the next PlayAudios starts afresh
  // while this one fades.
  if (ManagerSoundSource* s = source.get()) s->Stop(kToolFade);
  source = {};
}

void Controller::Stars(int n, Vector3 at) {
  Log::Info("Dentist: " + std::to_string(n) + " stars");
  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(n, at, true);
}

void Controller::Stars(int n) { Stars(n, transform().position()); }

void Controller::Vibrate() {
  const double now = Time::timeAsDouble;
  // With 150 milliseconds, a pulse at 10.0 seconds blocks further calls until 10.15. The starting
  // value of -1 lets the first call through.
  if (now < vibrateUntil_) return;
  vibrateUntil_ = now + vibrateMilliseconds / 1000.0;
  Device::Vibrate(vibrateMilliseconds);
}

// ---- the guiding hand

Vector3 Controller::ScreenPoint(Vector3 world) const {
  // Falls back to the main camera when cam is empty, and to the zero point when there is no
  // camera.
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

void Controller::SetOffHand() {
  ShowHand(false);
  handMove = false;
}

Routine Controller::SetHand(Vector3 newPos, std::vector<Vector2> handPos) {
  // The path is as long as the points it is given, so a shorter path never
  // keeps the tail of a longer one.
  handPair.assign(handPos.size(), Pair{});
  // One point is converted per frame. The arguments are taken by value because they must outlive
  // the caller while this routine is suspended.
  for (size_t i = 0; i < handPos.size(); ++i) {
    const Vector3 p = ScreenPoint(newPos + Vector3{handPos[i].x, handPos[i].y, 0});
    // Another SetHand may have resized handPair during the wait, so the index is checked again
    // before writing.
    if (i < handPair.size()) handPair[i].pos = {p.x, p.y};
    co_await NextFrame{};
  }
}

void Controller::HandNewMovement(bool val) {
  Hand* h = hand.get();
  if (!h || !h->gameObject().activeSelf()) return;
  Handle<Controller> self(this);
  Handle<Hand> pointer(h);
  // Reads handPair when the travel ends, not when it is set up, which gives SetHand frames to fill
  // the path. The handles cover a controller or hand that has gone by then.
  auto traceAfter = [self, pointer] {
    if (self && pointer) pointer->HoldAndTrace(self->handPair, self->velocityHand, 0);
  };
  // False ends the current hint and, for a leftover, leads the hand from the tool to the tray.
  if (!val) {
    handMove = false;
    if (currPhase == RESTOS && currTool && bandejaFinalPos)
      h->HoldAndTravel(ScreenPoint(currTool->transform().position()),
                       ScreenPoint(bandejaFinalPos->transform().position()), 1, 0.5f);
    return;
  }
  // A hint is started once; repeated calls with true change nothing until handMove is cleared by a
  // call with false or by SetOffHand.
  if (handMove) return;
  handMove = true;
  if (currPhase > RADIOGRAPHY) {
    GameObject* tooth = At(bigToothGO, indexCaries);
    if (!tooth || handSecondPhasePos.empty()) return;
    StartRoutine(SetHand(tooth->transform().position(), handSecondPhasePos));
    const Vector2 first = handSecondPhasePos.front();
    h->TravelTo(ScreenPoint({first.x, first.y, 0}), 2, traceAfter);
  } else if (currPhase == RESTOS) {
    if (allRestos.empty()) return;
    // A random target varies the hint. At may return null for a piece that is gone, and then the
    // hand gets no new movement.
    GameObject* piece = At(allRestos, Random::Range(0, static_cast<int>(allRestos.size())));
    if (piece) h->HoldAndTravel(h->position(), ScreenPoint(piece->transform().position()), 1, 0.2f);
  } else if (currPhase == SARRO || currPhase == BRUSH) {
    const auto& teeth = currPhase == SARRO ? sarro : dirties;
    if (teeth.empty()) return;
    Tooth* tooth = At(teeth, Random::Range(0, static_cast<int>(teeth.size())));
    if (!tooth) return;
    StartRoutine(SetHand(tooth->transform().position(), handPositions));
    h->TravelTo(ScreenPoint(tooth->transform().position()), 2, traceAfter);
  } else if (currPhase == RADIOGRAPHY && Sprocket) {
    h->HoldAndTravel(h->position(), ScreenPoint(Sprocket->transform().position()), 1, 0.5f);
  }
}

// ---- completion

bool Controller::AllPieceCleaned(const std::vector<Handle<Tooth>>& list) {
  // An empty list counts as finished, and so does a tooth that no longer exists; the other
  // overloads follow the same rule.
  return std::all_of(list.begin(), list.end(), [](const Handle<Tooth>& t) { return !t || t->cleaned; });
}

bool Controller::AllPieceCleaned(const std::vector<Handle<Clean>>& list) {
  return std::all_of(list.begin(), list.end(), [](const Handle<Clean>& c) { return !c || c->cleaned; });
}

bool Controller::AllPieceCleaned(const std::vector<Handle<Bacteria>>& list) {
  return std::all_of(list.begin(), list.end(), [](const Handle<Bacteria>& b) { return !b || b->cleaned; });
}

bool Controller::AllPieceCleaned(const std::vector<Handle<PasteDot>>& list) {
  // A dot is done when its paste flag is set, unlike the other overloads, which test cleaned.
  return std::all_of(list.begin(), list.end(), [](const Handle<PasteDot>& d) { return !d || d->paste; });
}

}  // namespace Dentist
