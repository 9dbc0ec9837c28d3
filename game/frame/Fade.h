/*
 * Offers fades that return to their start colour and, as separate halves, one that stays at its
 * end colour and one that runs on from there. Every call returns at once and the work goes on over
 * later frames, so whatever must wait for a stage belongs in a callback.
 */
#pragma once
// Full-screen colour fader over everything: rises from a start colour to an
// end colour, holds (real time), and falls back (game time).
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/frame/Singleton.h"

namespace engine {
class Image;
}

class Fade : public Singleton<Fade> {
 public:
  enum class Option { Standard = 0, Additive = 1, Both = 2 };
  using Callback = std::function<void()>;

  // Must be wired before the component wakes, because OnAwakeCallback switches both pictures off
  // through these handles.
  engine::Handle<engine::Image> imageStandard;
  engine::Handle<engine::Image> imageAdditive;

  void OnAwakeCallback() override;

  // `raise` is the length in seconds of the rise and again of the fall, `duration` that of the
  // hold: 0.5 and 1 make about two seconds in all. The callbacks fire after the rise, the hold and
  // the fall; an empty one is skipped.
  void FadeToBlack(Option option, float raise, float duration, Callback raiseCallback = {},
                   Callback durationCallback = {}, Callback endCallback = {});
  void FadeToWhite(Option option, float raise, float duration, Callback raiseCallback = {},
                   Callback durationCallback = {}, Callback endCallback = {});
  // Takes the callbacks before the colours and times, unlike the two calls above.
  void FadeTo(Option option, Callback raiseCallback, Callback durationCallback, Callback endCallback,
              engine::Color start, engine::Color end, float raise, float duration);
  // The full fade itself; callers may start it directly.
  engine::RoutineHandle Routine(Option option, Callback rC, Callback dC, Callback eC, engine::Color c1,
                                engine::Color c2, float r, float d);
  engine::RoutineHandle RoutineFadeBoth(Option option, Callback rC, Callback dC, Callback eC, engine::Color c1,
                                        engine::Color c2, float r, float d);
  // These two use the standard picture only.
  void FadeHalf(Callback raiseCallback, Callback durationCallback, engine::Color start, engine::Color end, float raise,
                float duration);
  void FadeBack(Callback raiseCallback, engine::Color start, engine::Color end, float raise);

 private:
  engine::Routine FullFade(std::vector<engine::Handle<engine::Image>> pictures, Callback rC, Callback dC, Callback eC,
                           engine::Color c1, engine::Color c2, float r, float d);
  engine::Routine RoutineHalf(Callback rC, Callback dC, engine::Color c1, engine::Color c2, float r, float d);
  engine::Routine RoutineBack(Callback rC, engine::Color c1, engine::Color c2, float r);
};
