#include "engine/app/FramePacer.h"

#include <SDL.h>

#include <cmath>

namespace engine {

int FramePacer::MillisecondsToWait(double now) {
  const double due = frameStart_ + kFrameSeconds;
  // A wait below a millisecond is not slept: a display that holds frames back
  // already, drifting a little against our clock, is never made to miss one.
  const int wait = started_ ? static_cast<int>(std::floor((due - now) * 1000)) : 0;
  started_ = true;
  if (wait <= 0) {
    frameStart_ = now;
    return 0;
  }
  frameStart_ = due;
  return wait;
}

void FramePacer::Wait() {
  const double now =
      static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  if (int ms = MillisecondsToWait(now); ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace engine
