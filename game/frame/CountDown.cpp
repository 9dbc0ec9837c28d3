/*
 * Hides the play button and runs a routine that shows each number for one second with its sound,
 * then announces the start and destroys its own object.
 */
#include "game/frame/CountDown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/ManagerSound.h"

void CountDown::Play() {
  if (auto* b = playButton.get()) b->SetActive(false);
  StartRoutine(Count());
}

engine::Routine CountDown::Count() {
  if (auto* c = counter.get()) c->gameObject().SetActive(true);
  for (int n = 3; n > 0; --n) {
    // The handle is looked up again after each wait, since the text may have gone meanwhile.
    if (auto* c = counter.get()) c->text = std::to_string(n);
    ManagerSound::PlayEffect(countdownSFX);
    co_await engine::Seconds{1};
  }
  ManagerSound::PlayEffect(countdownGoSFX);
  if (auto* c = counter.get()) c->text = "GO!";
  co_await engine::Seconds{1};
  if (auto* c = counter.get()) c->gameObject().SetActive(false);
  // Raised before the object is given up, so listeners run while it still exists.
  OnGameStart.Raise();
  engine::Destroy(&gameObject());
}
