#pragma once
// The interface version of the progress bar: a picture drawn up to its fill
// amount, which moves smoothly to the amount a game reports.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class NewProgressBarUI : public engine::Component {
 public:
  float fillTime = 0.42f;
  engine::Handle<engine::Image> contentMask;
  float total = 0;
  bool routineRunning = false;

  void Start() override;

  // Fills smoothly from the current fill amount to clamp(f, 0, 1).
  void SetAmount(float f);
  void SetAmountInstant(float f);

 private:
  engine::Routine Fill(float target);
  engine::RoutineHandle fill_;
};
