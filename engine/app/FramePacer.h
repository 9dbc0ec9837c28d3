#pragma once
// Keeps a windowed frame loop from running faster than 60 frames a second
// where the display does not hold it back (vsync off, or not honoured by the
// driver): an idle menu would otherwise draw as fast as a core can. Headless
// runs are not paced, so they stay exact and fast.
//
//   FramePacer pacer;
//   while (app.Step()) pacer.Wait();
#include <cstdint>

namespace engine {

class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // Called as a frame ends, at time `now` (seconds): the whole milliseconds to
  // wait before the next frame may begin, kFrameSeconds after this one began;
  // 0 when it is due. A late frame starts the count again from now, so a stall
  // is not made up for with a burst of frames.
  int MillisecondsToWait(double now);

  // The same on the performance counter, sleeping as long as it says.
  void Wait();

 private:
  double frameStart_ = 0;  // when the frame now ending began
  bool started_ = false;
};

}  // namespace engine
