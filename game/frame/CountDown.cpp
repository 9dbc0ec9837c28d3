/*
 * Runs the start count as one routine: Play hides the button and starts Count, which steps the
 * label, the effect and the voice a second at a time, then raises the start event and destroys its
 * own object. The event sits in a runtime service rather than in the component, so handlers can be
 * added before any count-down exists.
 */
#include "game/frame/CountDown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/services/ManagerSound.h"

namespace {
// PlayNarration's channel: a voice of the count replaces what is queued there.
constexpr int kNarrationChannel = 2;

struct CountDownEvents {
  CountDown::GameStart gameStart;
};
}  // namespace

CountDown::GameStart& CountDown::OnGameStart() {
  return engine::Runtime::Current().Service<CountDownEvents>().gameStart;
}

void CountDown::Play() {
  if (auto* b = playButton.get()) b->SetActive(false);
  StartRoutine(Count());
}

engine::Routine CountDown::Count() {
  if (auto* c = counter.get()) c->gameObject().SetActive(true);
  for (int n = 3; n > 0; --n) {
    if (auto* c = counter.get()) c->text = std::to_string(n);
    ManagerSound::PlayEffect(countdownSFX);
    // The voice for n sits at n - 1: 3 reads numberVoices[2]. A list shorter than n skips that
    // voice while the tick still plays.
    if (static_cast<size_t>(n) <= numberVoices.size()) Say(numberVoices[static_cast<size_t>(n - 1)]);
    co_await engine::Seconds{1};
  }
  ManagerSound::PlayEffect(countdownGoSFX);
  Say(goVoice);
  if (auto* c = counter.get()) c->text = "GO!";
  co_await engine::Seconds{1};
  if (auto* c = counter.get()) c->gameObject().SetActive(false);
  OnGameStart().Raise();
  engine::Destroy(&gameObject());
}

void CountDown::Say(const std::string& voice) {
  if (voice.empty()) return;
  ManagerSound::PlaySound(ManagerSound::FindNarration(voice), false, kNarrationChannel,
                          ManagerSound::FLAG_CLEAR_CHANNEL, ManagerSound::TYPE_NARRATION);
}
