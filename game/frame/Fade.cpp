/*
 * Runs colour fades as routines on the two full-screen pictures. The public calls only pick
 * colours and pictures and start one of three routines: up, hold and back down; up and hold; or a
 * single run. Each routine paints its start colour, shows the picture, moves the colour once per
 * frame, fires its callbacks at the turning points and finally decides by alpha whether the
 * picture stays on.
 */
#include "game/frame/Fade.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/services/ManagerPalette.h"

namespace {

using engine::Color;
using engine::Handle;
using engine::Image;

constexpr Color kOpaqueBlack{0, 0, 0, 1};
constexpr Color kOpaqueWhite{1, 1, 1, 1};
// A picture fainter than this at the end of a fade is switched off.
constexpr float kVisibleAlpha = 0.05f;

// The clamp makes the last step land exactly on the target: at t = 0.52 of a 0.5 s fade the share
// is 1, not 1.04. A zero length never gets here, because the loops do not run when r is 0.
Color Mix(Color from, Color to, float t, float length) {
  return Color::Lerp(from, to, std::clamp(t / length, 0.0f, 1.0f));
}

// A handle whose picture is gone is skipped, so a fade outlives its pictures and still fires its
// callbacks.
void Paint(const Handle<Image>& picture, Color color) {
  if (Image* image = picture.get()) image->color = color;
}

void Show(const Handle<Image>& picture, bool on) {
  if (Image* image = picture.get()) image->SetEnabled(on);
}

void PaintAll(const std::vector<Handle<Image>>& pictures, Color color) {
  for (const auto& p : pictures) Paint(p, color);
}

void Call(const Fade::Callback& callback) {
  if (callback) callback();
}

}  // namespace

// Both pictures start switched off, so nothing is drawn until a fade shows one.
void Fade::OnAwakeCallback() {
  Show(imageStandard, false);
  Show(imageAdditive, false);
}

void Fade::FadeToBlack(Option option, float raise, float duration, Callback raiseCallback, Callback durationCallback,
                       Callback endCallback) {
  Routine(option, std::move(raiseCallback), std::move(durationCallback), std::move(endCallback),
          ManagerPalette::TransparentBlack, kOpaqueBlack, raise, duration);
}

void Fade::FadeToWhite(Option option, float raise, float duration, Callback raiseCallback, Callback durationCallback,
                       Callback endCallback) {
  Routine(option, std::move(raiseCallback), std::move(durationCallback), std::move(endCallback),
          ManagerPalette::TransparentWhite, kOpaqueWhite, raise, duration);
}

void Fade::FadeTo(Option option, Callback raiseCallback, Callback durationCallback, Callback endCallback,
                  engine::Color start, engine::Color end, float raise, float duration) {
  Routine(option, std::move(raiseCallback), std::move(durationCallback), std::move(endCallback), start, end, raise,
          duration);
}

engine::RoutineHandle Fade::Routine(Option option, Callback rC, Callback dC, Callback eC, engine::Color c1,
                                    engine::Color c2, float r, float d) {
  // The list is handed over by value because the routine goes on after this call has returned.
  std::vector<Handle<Image>> pictures{option == Option::Standard ? imageStandard : imageAdditive};
  return StartRoutine(FullFade(std::move(pictures), std::move(rC), std::move(dC), std::move(eC), c1, c2, r, d));
}

// Drives both pictures with the same colours in step; the option is not read.
engine::RoutineHandle Fade::RoutineFadeBoth(Option, Callback rC, Callback dC, Callback eC, engine::Color c1,
                                            engine::Color c2, float r, float d) {
  std::vector<Handle<Image>> pictures{imageStandard, imageAdditive};
  return StartRoutine(FullFade(std::move(pictures), std::move(rC), std::move(dC), std::move(eC), c1, c2, r, d));
}

void Fade::FadeHalf(Callback raiseCallback, Callback durationCallback, engine::Color start, engine::Color end,
                    float raise, float duration) {
  StartRoutine(RoutineHalf(std::move(raiseCallback), std::move(durationCallback), start, end, raise, duration));
}

void Fade::FadeBack(Callback raiseCallback, engine::Color start, engine::Color end, float raise) {
  StartRoutine(RoutineBack(std::move(raiseCallback), start, end, raise));
}

// The rise and fall add up frame times (game time); the hold waits real time,
// so a paused or slowed game does not stretch it.
engine::Routine Fade::FullFade(std::vector<Handle<Image>> pictures, Callback rC, Callback dC, Callback eC, Color c1,
                               Color c2, float r, float d) {
  // Painted before it is shown, so the colour left by an earlier fade does not flash up.
  PaintAll(pictures, c1);
  for (const auto& p : pictures) Show(p, true);
  float t = 0;
  // Waiting comes before adding, so the start colour stays for one frame and each step uses the
  // time of the frame just begun.
  while (t < r) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    PaintAll(pictures, Mix(c1, c2, t, r));
  }
  Call(rC);
  co_await engine::RealSeconds{d};
  // Runs at the end of the hold, while the picture still has the full colour: the place for a
  // change the cover should hide.
  Call(dC);
  t = 0;
  while (t < r) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    // The colours swap places and t starts again at 0, so the fall takes as long as the rise.
    PaintAll(pictures, Mix(c2, c1, t, r));
  }
  Call(eC);
  // The fall ends on c1, so its alpha decides: a start of alpha 0 switches the picture off, one of
  // 0.5 leaves it on as a tint. This comes after the end callback, which still finds the picture
  // enabled.
  for (const auto& p : pictures) Show(p, c1.a >= kVisibleAlpha);
}

// Stops at c2 instead of falling back, so an opaque end colour leaves the screen covered after the
// hold. A later FadeBack can uncover it.
engine::Routine Fade::RoutineHalf(Callback rC, Callback dC, Color c1, Color c2, float r, float d) {
  Handle<Image> picture = imageStandard;
  Paint(picture, c1);
  Show(picture, true);
  float t = 0;
  while (t < r) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    Paint(picture, Mix(c1, c2, t, r));
  }
  Call(rC);
  co_await engine::RealSeconds{d};
  Call(dC);
  Show(picture, c2.a >= kVisibleAlpha);
}

// One run from c1 to c2 without a hold. To follow a FadeHalf without a jump, pass that fade's end
// colour as c1, since the picture is repainted with it at once.
engine::Routine Fade::RoutineBack(Callback rC, Color c1, Color c2, float r) {
  Handle<Image> picture = imageStandard;
  Paint(picture, c1);
  Show(picture, true);
  float t = 0;
  while (t < r) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    Paint(picture, Mix(c1, c2, t, r));
  }
  Call(rC);
  Show(picture, c2.a >= kVisibleAlpha);
}
