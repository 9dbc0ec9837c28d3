/*
 * Shows an amount as the horizontal scale of the content piece, either at once or through a
 * routine that advances every frame. SetAmount replaces a running fill with a new one that starts
 * from the scale reached so far, so the bar does not jump.
 */
#include "game/progress/ProgressBar.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/services/TopBar.h"

namespace {

// Shortest text that reads back as the same float: 1.7 stays "1.7".
std::string Number(float f) {
  // to_chars writes no terminating zero, so the text is built from the start and end pointers.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
  return std::string(buffer, result.ptr);
}

}  // namespace

void ProgressBar::Start() {
  AlignUnderBackButton();
  SetSparkles(false);
  SetAmountInstant(0);
}

// Only x changes; without a button, or without a camera to convert an interface position, the bar
// stays where it was built.
void ProgressBar::AlignUnderBackButton() {
  engine::GameObject* button = TopBar::BackButton();
  if (!button) return;
  float x = button->transform().position().x;
  // The button is usually an interface element: its pivot, in design pixels,
  // goes through the main camera to the world.
  if (auto* rect = button->GetComponent<engine::RectTransform>()) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    x = camera->DesignToWorldPoint(rect->localToCanvas().Apply({0, 0})).x;
  }
  engine::Vector3 p = transform().position();
  transform().SetPosition({x, p.y, p.z});
}

void ProgressBar::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Up)) {
    total += 0.1f;
    SetAmount(total);
  }
  if (engine::Input::GetKeyDown(engine::Key::Down)) {
    total -= 0.1f;
    SetAmount(total);
  }
}

void ProgressBar::SetAmountInstant(float f) {
  engine::GameObject* content = contentMask.get();
  if (!content) return;
  engine::Vector3 s = content->transform().localScale();
  content->transform().SetLocalScale({std::clamp(f, 0.0f, 1.0f), s.y, s.z});
}

// Logs the amount as requested, then clamps it: 1.7 is logged as 1.7 and fills to 1.
void ProgressBar::SetAmount(float f) {
  engine::Log::Info("ProgressBar SetAmount: " + Number(f));
  f = std::clamp(f, 0.0f, 1.0f);
  // Two fills at once would both write the scale. A stopped fill never reaches its last lines, so
  // the sparkles and the flag stay on until its successor finishes.
  if (routineRunning) StopAllRoutines();
  StartRoutine(Fill(f));
}

void ProgressBar::SetSparkles(bool on) {
  if (auto* sparkles = barParticles.get()) sparkles->emissionEnabled = on;
}

// Interpolates linearly over fillTime: from 0.2 to 0.8 in 0.42 seconds, the scale is 0.5 at 0.21.
engine::Routine ProgressBar::Fill(float target) {
  routineRunning = true;
  engine::GameObject* content = contentMask.get();
  engine::Vector3 start = content ? content->transform().localScale() : engine::Vector3{0, 1, 1};
  engine::Vector3 end{target, start.y, start.z};
  SetSparkles(true);
  float t = 0;
  while (t < fillTime) {
    // The handle is read anew each frame, as the object may have gone while the routine waited.
    if (auto* c = contentMask.get())
      c->transform().SetLocalScale(start + (end - start) * std::clamp(t / fillTime, 0.0f, 1.0f));
    t += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  // The loop ends without drawing the full amount, so the exact target is set here; with a
  // fillTime of 0 this is the only step.
  if (auto* c = contentMask.get()) c->transform().SetLocalScale(end);
  SetSparkles(false);
  routineRunning = false;
}
