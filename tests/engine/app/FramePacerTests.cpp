#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"

using engine::FramePacer;

namespace {

constexpr double kFrame = FramePacer::kFrameSeconds;

// A loop whose frames take `work` seconds, on a clock that the waits advance
// exactly: the frames it runs in one second.
int FramesInASecond(double work) {
  FramePacer pacer;
  double now = 0;
  int frames = 0;
  while (now < 1.0) {
    now += work;  // the frame
    ++frames;
    now += pacer.MillisecondsToWait(now) / 1000.0;
  }
  return frames;
}

TEST(FramePacerTest, FastFramesAreHeldToSixtyASecondSlowOnesAreNotHeldAtAll) {
  struct Case {
    double work;
    int low, high;
  };
  const Case cases[] = {
      {0.0001, 59, 62},  // an idle menu without vsync
      {0.004, 59, 62},
      {kFrame, 59, 62},  // a display that holds frames back already
      {0.025, 40, 40},   // too slow for 60: never waited for
  };
  for (const Case& c : cases) {
    const int frames = FramesInASecond(c.work);
    EXPECT_GE(frames, c.low) << c.work;
    EXPECT_LE(frames, c.high) << c.work;
  }
}

TEST(FramePacerTest, AFrameOnTimeOrLateIsNotWaitedForAndAStallIsNotMadeUpFor) {
  FramePacer pacer;
  EXPECT_EQ(pacer.MillisecondsToWait(10.0), 0);                        // the first frame
  EXPECT_EQ(pacer.MillisecondsToWait(10.0 + kFrame), 0);               // on time
  EXPECT_EQ(pacer.MillisecondsToWait(10.5), 0);                        // a stall
  EXPECT_EQ(pacer.MillisecondsToWait(10.5005), 16);                    // counted from the stall, not from before it
  EXPECT_EQ(pacer.MillisecondsToWait(10.5 + 2 * kFrame - 0.0004), 0);  // less than a millisecond early
}

}  // namespace
