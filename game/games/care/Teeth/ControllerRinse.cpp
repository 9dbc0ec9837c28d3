// The glass of water and the gargling that ends the play.
#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/frame/Hand.h"
#include "game/games/care/Teeth/Controller.h"
#include "game/progress/ProgressBar.h"

using namespace engine;

namespace Teeth {

// Raising currentLevel first makes a second call fail the test above it, so the glass is drunk
// once.
void Controller::StartRinse() {
  if (currentLevel != TEETH_RINSE || gameFinished) return;
  ++currentLevel;
  // Both sides are cast because a division of whole numbers would give 0 until the last step.
  if (ProgressBar* b = bar.get()) b->SetAmount(static_cast<float>(currentLevel) / static_cast<float>(iterations));
  NextPhase();
  // FadeBucket waits 1.5 seconds and then moves for 0.5, so the glass is away at 2 seconds, when
  // RinseActions starts to follow the finger.
  StartRoutine(FadeBucket(finalPosBucket, hidePosBucket, 0.5f));
  if (SkeletonAnimation* patient = nutmeg.get()) patient->SetAnimation(0, "drink", false);
  StartRoutine(RinseActions());
  ManagerSound::PlayEffect(bucketWater);
}

Routine Controller::FadeBucket(Vector3 start, Vector3 end, float t) {
  co_await Seconds{1.5};
  Handle<GameObject> glass = bucket;
  for (float a = 0; a < t; a += Time::deltaTime) {
    if (!glass) co_return;
    glass->transform().SetPosition(start + (end - start) * std::clamp(a / t, 0.0f, 1.0f));
    co_await NextFrame{};
  }
  // The loop stops once a reaches t, usually just short of the goal, so the last place is set
  // exactly.
  if (glass) glass->transform().SetPosition(end);
}

Routine Controller::RinseActions() {
  co_await Seconds{2};
  // The swipe hint waits a second and then tests rinse, which the next line has set by then.
  NextHandPhase(true);
  rinse = true;
  // Ends when the count passes timesRising: with 4 it has to reach 5.
  while (riseCount <= timesRising) {
    Vector2 finger;
    if (FingerDown(finger)) {
      // With timesRising 4 the threshold is 1.2, so the hand leaves at the first touch after the
      // second gargle.
      if (riseCount >= 0.3f * static_cast<float>(timesRising)) ShowHand(false);
      SkeletonAnimation* patient = nutmeg.get();
      // The sides must alternate: nextRight lets each side count only after the other, so a finger
      // held still adds one at most.
      if (finger.x < limits.x && !nextRight) {
        if (patient) patient->SetAnimation(0, "drink_right", false);
        nextRight = true;
        ++riseCount;
        Log::Info("Teeth: gargle " + std::to_string(riseCount));
      } else if (finger.x > limits.y && nextRight) {
        if (patient) patient->SetAnimation(0, "drink_left", false);
        nextRight = false;
        ++riseCount;
        Log::Info("Teeth: gargle " + std::to_string(riseCount));
      }
    }
    co_await NextFrame{};
  }
  if (ManagerSoundSource* s = mss.get()) s->Stop(0.4f);
  mss = {};
  // These two flags also cancel a swipe hint that is still waiting its second.
  rinse = false;
  finish = true;
  const Vector3 at = bucket ? bucket->transform().position() : Vector3{};
  // Only x changes on the way back. The glass arrives after 2 seconds, in time for the spit.
  StartRoutine(FadeBucket(at, {bucketReturnX, at.y, 0}, 0.5f));
  // Switching the object on shows nothing yet, since playOnAwake is off; the burst comes with Play
  // further down.
  if (ParticleSystem* sparkles = clean.get()) sparkles->gameObject().SetActive(true);
  ShowHand(false);
  co_await Seconds{2};
  // Into the glass.
  if (SkeletonAnimation* patient = nutmeg.get()) patient->SetAnimation(0, "spit", false);
  if (ParticleSystem* drops = spitDrops.get()) drops->Play();
  ManagerSound::PlayEffect(waterMouth);
  co_await Seconds{2};
  Stars(bucket ? bucket->transform().position() : at);
  StartRoutine(FadeBucket(bucket ? bucket->transform().position() : at, hidePosBucket, 0.5f));
  co_await Seconds{1.5};
  if (SkeletonAnimation* patient = nutmeg.get()) patient->SetAnimation(0, "idle_close", true);
  if (ParticleSystem* sparkles = clean.get()) sparkles->Play();
  ManagerSound::PlayEffect(cleanSparkles);
  if (endNarration) ManagerSound::PlayNarration(endNarration);
  ++currentLevel;
  if (ProgressBar* b = bar.get()) b->SetAmount(static_cast<float>(currentLevel) / static_cast<float>(iterations));
  co_await Seconds{2};
  if (SkeletonAnimation* patient = nutmeg.get()) {
    patient->SetAnimation(0, "ok", false);
    patient->AddAnimation(0, "idle_close", true);
  }
  co_await Seconds{3};
  End(true);
}

}  // namespace Teeth
