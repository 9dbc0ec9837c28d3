/*
 * Runs the tooth-cleaning play by steps, with currentLevel deciding what is shown and which input
 * counts. Start2 prepares the scene and enters the first step, and NextPhase sets up each step as
 * it begins. While a tool is at work, Update2 calls Brushing, which adds up time in counter and
 * calls Next once maxTimer is passed; Next2 then clears the counter and enters the following step.
 * Zooms and slides run as routines beside this, and a resting child is shown the hand again.
 */
#include "game/games/care/Teeth/Controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerSpaces.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/care/Teeth/Bucket.h"
#include "game/progress/Main.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/Wallet.h"
#include "game/services/Utils.h"

using namespace engine;

namespace Teeth {

void Controller::Awake() {
  cc() = Handle<Controller>(this);
  if (!cam) cam = Handle<Camera>(Camera::main());
}

void Controller::OnDestroy() {
  if (ManagerSoundSource* s = mss.get()) s->Stop(0);
  // Clears the shared handle only if it still names this controller, so one that has registered
  // since keeps its place.
  if (Runtime::TryCurrent() && cc() == this) cc() = {};
}

void Controller::After(float seconds, std::function<void()> action) {
  StartRoutine(Lumora::Utils::ActionRoutine(seconds, std::move(action)));
}

// ---- start, steps, end

void Controller::Start2() {
  handPoses.assign(poses.size(), Pair{});
  handRinsePoses.assign(rinsePositions.size(), Pair{});
  StartRoutine(SetHand());
  if (SkeletonAnimation* patient = nutmeg.get()) {
    initialNutmegPos = patient->transform().localPosition();
    patient->SetAnimation(0, "idle_close", true);
    patient->SetSlotAlpha("Mouth_Dirty", 1);
  }
  for (auto& germ : bacterias)
    if (SkeletonAnimation* g = germ.get()) g->gameObject().SetActive(false);
  if (GameObject* glass = bucket.get()) {
    const Vector3 at = glass->transform().position();
    const Bucket* push = glass->GetComponent<Bucket>();
    // The goal is the x where Bucket stops the push, or the glass's own x if it has no Bucket. The
    // hiding place is counted from where the glass stands now: from x -5, an offset of 16 gives
    // 11.
    finalPosBucket = {push ? push->finalX : at.x, at.y, 0};
    hidePosBucket = at + Vector3{bucketHideOffset, 0, 0};
    glass->SetActive(false);
  }
  // The first step's line and glow come at once, but startGame stays false for startDelay seconds,
  // and until then BrushTooth refuses to be taken.
  NextPhase();
  StartRoutine(StartRoutineSteps());
}

Routine Controller::StartRoutineSteps() {
  co_await Seconds{startDelay};
  startGame = true;
  StartRoutine(ZoomScene(true));
}

void Controller::Next2() {
  counter = 0;
  brushing = false;
  // Both numbers are cast because whole-number division would drop the fraction: 3 of 6 must give
  // 0.5, not 0.
  if (ProgressBar* b = bar.get()) b->SetAmount(static_cast<float>(currentLevel) / static_cast<float>(iterations));
  Stars(cam ? cam->transform().position() : transform().position());
  NextPhase();
}

void Controller::End2() {
  ShowHand(false);
  if (SkeletonAnimation* patient = nutmeg.get()) {
    // "ok" plays once, and the closed-mouth idle queued behind it then loops.
    patient->SetAnimation(0, "ok", false);
    patient->AddAnimation(0, "idle_close", true);
  }
}

void Controller::Restart2() {
  auto reload = [] { ManagerScenes::LoadScene("Teeth"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

void Controller::NextPhase() {
  ShowHand(false);
  // Each step starts with fresh hint timers, so waiting in the last step doesn't bring the hand
  // out early.
  timeHand = 0;
  timeResting = 0;
  Log::Info("Teeth: step " + std::to_string(currentLevel));
  if (currentLevel >= 0 && currentLevel < static_cast<int>(introductions.size()))
    if (Clip line = introductions[static_cast<size_t>(currentLevel)]) ManagerSound::PlayNarration(line);
  Glow(currentLevel);
  SkeletonAnimation* patient = nutmeg.get();
  switch (currentLevel) {
    case TEETH_VIRUS: maxTimer = timeBacteria; break;
    case TEETH_CHOOSE:
      StartRoutine(ZoomScene(false));
      if (GameObject* h = hose.get()) h->SetActive(false);
      if (GameObject* shelf = canvas.get()) shelf->SetActive(true);
      if (Animator* chosen = cleanTeeth.get()) chosen->gameObject().SetActive(true);
      break;
    case TEETH_PASTE:
      StartRoutine(ShowHideDino());
      if (Animator* confirm = playPasteBut.get()) confirm->Play("PopOutDown");
      if (Animator* shelf = buttAnim.get()) shelf->Play("PopOut");
      if (Animator* chosen = cleanTeeth.get()) chosen->SetTrigger("Play");
      NextHandPhase(true);
      break;
    case TEETH_BRUSH:
      if (patient) patient->SetAnimation(0, "idle_close", true);
      // BrushTooth turns the head on only while the brush is held, so a brush lying in its place
      // cleans nothing.
      if (BoxCollider2D* head = brushCollider.get()) head->SetEnabled(false);
      StartRoutine(ZoomScene(true));
      if (Animator* chosen = cleanTeeth.get()) chosen->gameObject().SetActive(false);
      if (GameObject* shelf = canvas.get()) shelf->SetActive(false);
      StartRoutine(ShowHideDino());
      if (SpriteRenderer* brush = frontBrush.get()) {
        // An index outside the list leaves the picture as it is. The new sprite takes over the old
        // pivot, so the brush keeps its place whichever picture was chosen.
        if (brushIndex >= 0 && brushIndex < static_cast<int>(frontBrushes.size()))
          brush->sprite = Sprite(frontBrushes[static_cast<size_t>(brushIndex)], brush->sprite.pivot);
        brush->gameObject().SetActive(true);
        // Rebuilt from the brush's own children, so that StartBrushing and StopBrushing now drive
        // the brush's effects and none is listed twice.
        brushPS.clear();
        for (ParticleSystem* p : brush->gameObject().GetComponentsInChildren<ParticleSystem>(true))
          brushPS.emplace_back(p);
      }
      if (SpriteRenderer* dab = frontPaste.get())
        if (pasteIndex >= 0 && pasteIndex < static_cast<int>(frontPastes.size()))
          dab->sprite = Sprite(frontPastes[static_cast<size_t>(pasteIndex)], dab->sprite.pivot);
      maxTimer = timeBrushing;
      break;
    case TEETH_RINSE:
      if (patient) patient->SetAnimation(0, "idle_nomouth", true);
      StartRoutine(ZoomScene(false));
      if (SpriteRenderer* brush = frontBrush.get()) brush->gameObject().SetActive(false);
      if (GameObject* glass = bucket.get()) glass->SetActive(true);
      riseCount = 0;
      break;
    case TEETH_NONE: riseCount = 0; break;
    default: break;
  }
}

// ---- the zoom and the patient's slide

Routine Controller::ZoomScene(bool isZoom) {
  // Starts from wherever the holder is now, in either direction. The handle is tested again after
  // each wait, since the holder may be gone by the next frame.
  Handle<GameObject> holder = zoom;
  if (!holder) co_return;
  zooming_ = true;
  const Vector3 fromPos = holder->transform().localPosition();
  const float fromScale = holder->transform().localScale().x;
  const Vector3 toPos = isZoom ? finalScenePos : Vector3{};
  const float toScale = isZoom ? finalSceneSize : 1.0f;
  // Halfway along the curve (e = 0.5), zooming from scale 1 to 1.6 gives 1.3. A timeZoom of 0
  // skips the loop, and the end values are set directly below.
  for (float t = 0; t < timeZoom; t += Time::deltaTime) {
    const float e = std::clamp(zoomCurve.Evaluate(t / std::max(timeZoom, 1e-3f)), 0.0f, 1.0f);
    holder->transform().SetLocalPosition(fromPos + (toPos - fromPos) * e);
    holder->transform().SetLocalScale(fromScale + (toScale - fromScale) * e);
    co_await NextFrame{};
    if (!holder) co_return;
  }
  holder->transform().SetLocalPosition(toPos);
  holder->transform().SetLocalScale(toScale);
  zooming_ = false;
  if (currentLevel == TEETH_VIRUS) {
    if (SkeletonAnimation* patient = nutmeg.get()) patient->SetAnimation(0, "idle_open", true);
    // The germs are switched on before the fade because FadeGerms passes over inactive ones.
    // Opacity follows the washing done so far: with counter at 0 it is 1.
    for (auto& germ : bacterias)
      if (SkeletonAnimation* g = germ.get()) g->gameObject().SetActive(counter < maxTimer);
    FadeGerms(1 - std::clamp(counter / std::max(maxTimer, 1e-3f), 0.0f, 1.0f));
  }
  if (!gameFinished) NextHandPhase(true);
}

// One routine serves for leaving and returning, judged by the patient's height. From a starting y
// of 0.5 it slides to -9.5; the next call finds it away from the start and brings it back.
// TEETH_PASTE makes the first call and TEETH_BRUSH the second.
Routine Controller::ShowHideDino() {
  Handle<SkeletonAnimation> patient = nutmeg;
  if (!patient) co_return;
  const Vector3 from = patient->transform().localPosition();
  const bool atStart = std::abs(from.y - initialNutmegPos.y) < 1e-3f;
  const Vector3 to = atStart ? initialNutmegPos - Vector3{0, 10, 0} : initialNutmegPos;
  for (float t = 0; t < animTime; t += Time::deltaTime) {
    const float k = std::clamp(t / std::max(animTime, 1e-3f), 0.0f, 1.0f);
    patient->transform().SetLocalPosition(from + (to - from) * k);
    co_await NextFrame{};
    if (!patient) co_return;
  }
  patient->transform().SetLocalPosition(to);
}

// ---- washing and brushing

void Controller::StartBrushing() {
  for (auto& p : brushPS)
    if (ParticleSystem* effect = p.get()) effect->Play();
  brushing = true;
}

void Controller::StopBrushing() {
  for (auto& p : brushPS)
    if (ParticleSystem* effect = p.get()) effect->Stop();
  brushing = false;
}

void Controller::FadeGerms(float opacity) {
  for (auto& germ : bacterias) {
    SkeletonAnimation* g = germ.get();
    if (!g || !g->gameObject().activeSelf()) continue;
    for (const std::string& slot : bacteriaSlots) g->SetSlotAlpha(slot, opacity);
    if (g->GetSlotColor("Bacteria").a <= 0.1f) g->gameObject().SetActive(false);
  }
}

void Controller::Brushing() {
  // Putting the tool down doesn't reset the counter, so work done in several short goes adds up.
  counter += Time::deltaTime;
  Vector2 finger;
  if ((currentLevel == TEETH_VIRUS || currentLevel == TEETH_BRUSH) && FingerDown(finger)) {
    timeHand += Time::deltaTime;
    if (timeHand >= maxTimeHand) ShowHand(false);
  }
  // The share still dirty: 3 seconds out of 4 leave 0.25, used as the opacity of the dirt or the
  // germs.
  const float left = 1 - std::clamp(counter / std::max(maxTimer, 1e-3f), 0.0f, 1.0f);
  if (currentLevel == TEETH_BRUSH) {
    if (counterHandPhase == 5) NextHandPhase(true);
    if (SkeletonAnimation* patient = nutmeg.get()) patient->SetSlotAlpha("Mouth_Dirty", left);
  } else if (currentLevel == TEETH_VIRUS) {
    if (counterHandPhase == 1) NextHandPhase(true);
    FadeGerms(left);
  }
  if (counter > maxTimer) {
    counter = 0;
    Next();
  }
}

// ---- the per-frame step

bool Controller::FingerDown(Vector2& world) {
  // Takes the first touch that hasn't ended and whose position maps to a world point. When it
  // returns false, world is left unchanged.
  const InputSystem* input = InputSystem::Current();
  if (!input) return false;
  for (int i = 0; i < input->touchCount(); ++i) {
    const Touch t = input->touch(i);
    if (t.phase == TouchPhase::Ended) continue;
    if (auto w = PointerSpaces::WindowToWorld(t.position)) {
      world = *w;
      return true;
    }
  }
  return false;
}

// Compares this frame with wasDown_ to act once on a press and once on a lift. While gargling, the
// looping sound starts with the press and fades with the lift, and the test of mss prevents a
// second loop.
void Controller::TouchEdges() {
  Vector2 world;
  const bool down = FingerDown(world);
  if (down && !wasDown_) {
    if (currentLevel == TEETH_NONE && rinse && !mss)
      mss = ManagerSound::PlaySound(gargle, true, 1, ManagerSound::FLAG_PRIORITY_LOW, ManagerSound::TYPE_EFFECT);
  } else if (!down && wasDown_) {
    if (currentLevel == TEETH_NONE && rinse) {
      if (ManagerSoundSource* s = mss.get()) s->Stop(0.15f);
      mss = {};
    }
    if (currentLevel == TEETH_RINSE) ShowHand(false);
  }
  wasDown_ = down;
}

void Controller::Update2() {
  if (finish) return;
  if (brushing) Brushing();
  const bool confirmShown = playPasteBut && playPasteBut->gameObject().activeInHierarchy();
  // Rest time grows only while nothing else has the child's attention. When one of these
  // conditions fails the count pauses rather than starting over; a new step or a shown hint sets
  // it back to 0.
  if (!HandShown() && !confirmShown && !brushing && !zooming_ && startGame) {
    timeResting += Time::deltaTime;
    if (timeResting >= maxTimeResting) {
      timeResting = 0;
      timeHand = 0;
      timeRinse = 0;
      if (currentLevel == TEETH_RINSE || currentLevel == TEETH_NONE) {
        ShowHand(true);
        if (Hand* h = hand.get()) {
          // Once gargling is on, the hand goes to the start of the swipe gesture. Before that, it
          // acts out the push from the glass to its goal.
          if (rinse && !handRinsePoses.empty()) {
            h->Pos({handRinsePoses.front().pos.x, handRinsePoses.front().pos.y, 0});
          } else if (bucket) {
            h->HoldAndTravel(ScreenPoint(bucket->transform().position()), ScreenPoint(finalPosBucket), 2, 0.5f);
          }
        }
      }
      NextHandPhase(false);
      ShowHand(true);
    }
  }
  TouchEdges();
}

// ---- stars and glows

void Controller::Stars(Vector3 at) {
  Log::Info("Teeth: 100 stars");
  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(100, {at.x, at.y, 0}, true);
}

void Controller::Glow(int step) {
  // A step with no matching index, such as -1, turns all the glows off.
  for (size_t i = 0; i < glows.size(); ++i)
    if (GameObject* g = glows[i].get()) g->SetActive(static_cast<int>(i) == step);
}

}  // namespace Teeth
