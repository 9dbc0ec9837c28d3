/*
 * Drives an image's fill amount towards a clamped target over fillTime seconds, or sets it at
 * once; a new smooth fill stops the running one first, so two routines never fight over the image.
 */
#include "game/progress/ProgressBarUI.h"

#include <algorithm>

#include "engine/core/Time.h"

void NewProgressBarUI::Start() { SetAmount(0); }

void NewProgressBarUI::SetAmountInstant(float f) {
  if (auto* image = contentMask.get()) image->fillAmount = std::clamp(f, 0.0f, 1.0f);
}

void NewProgressBarUI::SetAmount(float f) {
  if (fill_.IsRunning()) StopRoutine(fill_);
  fill_ = StartRoutine(Fill(std::clamp(f, 0.0f, 1.0f)));
}

engine::Routine NewProgressBarUI::Fill(float target) {
  routineRunning = true;
  // Starting at the amount shown avoids a jump: halfway from 0.2 to 0.8 is 0.5.
  float start = contentMask ? contentMask->fillAmount : 0;
  float t = 0;
  while (t < fillTime) {
    if (auto* image = contentMask.get())
      image->fillAmount = start + std::clamp(t / fillTime, 0.0f, 1.0f) * (target - start);
    t += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  if (auto* image = contentMask.get()) image->fillAmount = target;
  routineRunning = false;
}
