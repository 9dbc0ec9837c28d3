/*
 * Animates full-screen pictures between two colours to cover, flash or uncover the screen. The
 * public calls choose pictures and colours and start one of three routines: FullFade goes there
 * and back, RoutineHalf goes there and holds, and RoutineBack makes a single pass without a hold.
 * All three paint, show, tint through Tint, run their callbacks in order and finally decide by
 * alpha whether the picture stays enabled.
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

// Needs a length above 0, which Tint's loop condition guarantees. The clamp absorbs the last
// frame's overshoot: 0.6 s into a 0.5 s fade gives 1, exactly the end colour.
Color Mix(Color from, Color to, float t, float length) {
  return Color::Lerp(from, to, std::clamp(t / length, 0.0f, 1.0f));
}

using Pictures = std::vector<Handle<Image>>;

// Handles are resolved at every paint, so a picture that has been destroyed is passed over instead
// of being written to.
void Paint(const Pictures& pictures, Color color) {
  for (const auto& p : pictures)
    if (Image* image = p.get()) image->color = color;
}

void Show(const Pictures& pictures, bool on) {
  for (const auto& p : pictures)
    if (Image* image = p.get()) image->SetEnabled(on);
}

// Paints the pictures from one colour to the other over `length` seconds of
// game time, a step each frame; the fade awaiting it goes on in the frame it
// ends (at once when `length` is not above 0).
engine::Routine Tint(Pictures pictures, Color from, Color to, float length) {
  // With a length of 0.5 and frames of 0.2 s, t runs 0.2, 0.4, 0.6 and the blend 0.4, 0.8, 1.
  float t = 0;
  while (t < length) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    Paint(pictures, Mix(from, to, t, length));
  }
}

// Callbacks are optional, and calling an empty std::function would throw.
void Call(const Fade::Callback& callback) {
  if (callback) callback();
}

}  // namespace

// Both handles must be set by now, since unset ones are skipped and their pictures would stay
// enabled. BuildFade therefore wires them between BeginDeferAwake and EndDeferAwake.
void Fade::OnAwakeCallback() { Show({imageStandard, imageAdditive}, false); }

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
  Pictures pictures{option == Option::Standard ? imageStandard : imageAdditive};
  return StartRoutine(FullFade(std::move(pictures), std::move(rC), std::move(dC), std::move(eC), c1, c2, r, d));
}

// The option is ignored because both pictures take part, painted with the same colours in the same
// frames.
engine::RoutineHandle Fade::RoutineFadeBoth(Option, Callback rC, Callback dC, Callback eC, engine::Color c1,
                                            engine::Color c2, float r, float d) {
  Pictures pictures{imageStandard, imageAdditive};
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
engine::Routine Fade::FullFade(Pictures pictures, Callback rC, Callback dC, Callback eC, Color c1, Color c2, float r,
                               float d) {
  // Painted before being enabled, so the picture never appears in the colour an earlier fade left
  // on it.
  Paint(pictures, c1);
  Show(pictures, true);
  co_await Tint(pictures, c1, c2, r);
  Call(rC);
  co_await engine::RealSeconds{d};
  Call(dC);
  // The way back takes r again, so a raise of 0.5 and a duration of 1 last about 2 s in all.
  co_await Tint(pictures, c2, c1, r);
  Call(eC);
  // Tests c1 because the fade ends where it began: a start alpha of 0 switches the pictures off, a
  // start alpha of 1 leaves them on.
  Show(pictures, c1.a >= kVisibleAlpha);
}

// There is no way back, so the test at the end uses c2: a fade to alpha 1 keeps covering the
// screen until something such as FadeBack clears it.
engine::Routine Fade::RoutineHalf(Callback rC, Callback dC, Color c1, Color c2, float r, float d) {
  Pictures picture{imageStandard};
  Paint(picture, c1);
  Show(picture, true);
  co_await Tint(picture, c1, c2, r);
  Call(rC);
  co_await engine::RealSeconds{d};
  Call(dC);
  Show(picture, c2.a >= kVisibleAlpha);
}

// Works on the same picture as RoutineHalf. Its first paint sets c1 outright, so c1 must equal the
// colour FadeHalf ended on for the join not to show.
engine::Routine Fade::RoutineBack(Callback rC, Color c1, Color c2, float r) {
  Pictures picture{imageStandard};
  Paint(picture, c1);
  Show(picture, true);
  co_await Tint(picture, c1, c2, r);
  Call(rC);
  Show(picture, c2.a >= kVisibleAlpha);
}
