/*
 * Asks for vibrations of several lengths and checks that those above zero are recorded in order,
 * while the others return false and log a warning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/platform/Device.h"

namespace {

TEST(DeviceVibrate, RecordsLengthsHeadlessAndRefusesLengthsNotAboveZero) {
  engine::TestHarness h;
  struct Case {
    int milliseconds;
    bool accepted;
  };
  const Case cases[] = {{40, true}, {0, false}, {-250, false}, {1, true}, {600, true}};
  std::vector<int> recorded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.milliseconds);
    // Without this, the warning logged for 0 would still be found at 1, where none is expected.
    h.ClearLog();
    EXPECT_EQ(engine::Device::Vibrate(c.milliseconds), c.accepted);
    EXPECT_EQ(h.HasLog("[warning] Device: refused to vibrate"), !c.accepted);
    if (c.accepted) recorded.push_back(c.milliseconds);
    EXPECT_EQ(engine::Device::vibrations(), recorded);
  }
  EXPECT_TRUE(h.HasLog("[info] Device: vibrate 600 ms (recorded, headless)"));
}

}  // namespace
