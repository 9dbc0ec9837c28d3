#pragma once
// A mini-game's progress bar as a scene object: the content piece's
// horizontal scale shows the amount (0 empty, 1 full) and moves there
// smoothly, with sparkles while it fills. On start it lines up under the top
// bar's back button. Up and Down arrows nudge it (debugging).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/drawables/ParticleSystem.h"

class ProgressBar : public engine::Component {
 public:
  float fillTime = 0.42f;
  engine::Handle<engine::GameObject> contentMask;
  // The sparkle effect; it emits exactly while a fill runs (sparkles already
  // out play on).
  engine::Handle<engine::ParticleSystem> barParticles;
  float total = 0;  // the debug keys' amount, never clamped
  bool routineRunning = false;

  void Start() override;
  void Update() override;

  // Fills smoothly from where the bar is now to clamp(f, 0, 1).
  void SetAmount(float f);
  void SetAmountInstant(float f);

 private:
  engine::Routine Fill(float target);
  void SetSparkles(bool on);
  void AlignUnderBackButton();
};
