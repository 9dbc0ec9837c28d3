/*
 * Drives small registered scenes through the test harness and judges the result mostly by the log
 * lines they write. Scenes are registered before a harness is built; the test then loads one,
 * sends input by position, by object name or by script, and reads the log or lastError(). The
 * remaining tests cover what makes such runs repeatable: a fixed time step, a repeatable random
 * sequence and a data folder that goes away with the harness.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AppFixture.h"
#include "engine/app/TestHarness.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

using namespace engine;

namespace {

class TestHarnessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is shared by the whole process, so it is emptied before and after a test to
    // keep scenes from leaking between tests.
    SceneRegistry::Instance().Clear();
    enginetest::RegisterTestScenes();
  }
  void TearDown() override { SceneRegistry::Instance().Clear(); }
  HarnessOptions Options() {
    HarnessOptions o;
    o.assetRoot = SUNVALE_TEST_ASSETS;
    return o;
  }
};

TEST_F(TestHarnessTest, LoadsScenesAndDrivesThemWithInput) {
  TestHarness h(Options());
  ASSERT_TRUE(h.LoadScene("AppTest"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "AppTest");
  // A failed load leaves the current scene in place: the taps below still reach the button of
  // AppTest.
  EXPECT_FALSE(h.LoadScene("Nowhere"));
  EXPECT_EQ(h.lastError(), "unknown scene 'Nowhere'");

  ASSERT_TRUE(h.Tap({150, 150}));
  EXPECT_TRUE(h.HasLog("[info] Button tapped at 150 150"));
  // The log accumulates, so without this the line from the first tap would make the next check
  // fail.
  h.ClearLog();
  ASSERT_TRUE(h.Tap({10, 10}));  // over nothing
  EXPECT_FALSE(h.HasLog("tapped"));
  ASSERT_TRUE(h.Drag({110, 110}, {290, 190}, 0.25));
  EXPECT_TRUE(h.HasLog("Button dragged"));
  EXPECT_TRUE(h.HasLog("Button tapped at 290 190"));  // released over itself
  ASSERT_TRUE(h.Key(Key::W));
  EXPECT_TRUE(h.HasLog("Button key W"));

  EXPECT_FALSE(h.Tap("Nobody"));
  EXPECT_EQ(h.lastError(), "no active object 'Nobody'");
  EXPECT_FALSE(h.RunScript("wait 0\nwait-object Ghost 0.1\n"));
  EXPECT_EQ(h.lastError(), "script:2: timed out after 0.1 s waiting for an active object 'Ghost'");
  // Press, move and release in a script add up to a tap reported at the release point, 160 and not
  // 150. The timeout of 0 leaves no time to wait for the line.
  EXPECT_TRUE(
      h.RunScript("press 150 150\nmove 160 150\nrelease 160 "
                  "150\nexpect-log \"tapped at 160 150\" 0\n"));
}

TEST_F(TestHarnessTest, NamedObjectsAreFoundByTheirUiRectOrWorldPositionAtAnyWindowSize) {
  struct Size {
    int width, height;
  };
  // 667x375 is exactly half of 1334x750, while the other two keep the height of 750 and are
  // narrower or wider, so both scale and aspect ratio vary.
  for (Size size : {Size{1334, 750}, Size{667, 375}, Size{1000, 750}, Size{2000, 750}}) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    HarnessOptions o = Options();
    o.width = size.width;
    o.height = size.height;
    TestHarness h(o);
    ASSERT_TRUE(h.LoadScene("UiTest"));
    h.Step();  // the canvas lays out and numbers its graphics when drawn
    ASSERT_TRUE(h.Tap("Play")) << h.lastError();
    EXPECT_TRUE(h.HasLog("Play clicked"));
    ASSERT_TRUE(h.Tap("Sun")) << h.lastError();
    EXPECT_TRUE(h.HasLog("Sun tapped"));
    h.ClearLog();
    ASSERT_TRUE(h.Drag("Sun", "Play",
                       0.2));  // pressed on the sun, released on the button
    // A tap or click needs press and release on the same object, so a drag from one to the other
    // triggers neither.
    EXPECT_FALSE(h.HasLog("tapped"));
    EXPECT_FALSE(h.HasLog("clicked"));
  }
}

TEST_F(TestHarnessTest, TimeIsFixedAndRunsRepeat) {
  std::vector<int> draws;
  for (int run = 0; run < 2; ++run) {
    TestHarness h(Options());
    ASSERT_TRUE(h.LoadScene("Second"));
    // Elapsed time is measured from here because loading the scene may already have moved the
    // clock.
    double start = Time::realtimeAsDouble;
    h.RunSeconds(0.5);
    EXPECT_NEAR(Time::realtimeAsDouble - start, 0.5, 1e-9);
    int frames = 0;
    // The predicate turns true on its 11th call, which must come before the 1 s limit. The next
    // one stays false, so RunUntil has to give up and return false.
    EXPECT_TRUE(h.RunUntil([&] { return ++frames > 10; }, 1));
    EXPECT_FALSE(h.RunUntil([] { return false; }, 0.2));
    EXPECT_TRUE(h.HasLog("second scene built"));
    // Both runs take the same steps before this draw, so the numbers agree if the second harness
    // starts the generator in the same state as the first. With a range of 2^30, a chance match is
    // about one in a billion.
    draws.push_back(Random::Range(0, 1 << 30));
  }
  EXPECT_EQ(draws[0], draws[1]);
}

TEST_F(TestHarnessTest, KeepsItsDataInAFreshFolderAndTakesScreenshots) {
  // Declared outside the block so that the path outlives the harness and can be checked after its
  // destruction.
  std::string data;
  {
    TestHarness h(Options());
    data = h.dataDir();
    EXPECT_EQ(Device::dataFolder(), data);
    EXPECT_EQ(Device::locale(), "en");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    ASSERT_TRUE(h.LoadScene("AppTest"));
    std::string shot = data + "/shot.png";
    EXPECT_TRUE(h.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 8u);
    // /dev/null is not a folder, so no file can be created under it and the write must fail.
    EXPECT_FALSE(h.Screenshot("/dev/null/x.png"));
  }
  // Destroying the harness removes its folder, including the screenshot written there.
  EXPECT_FALSE(std::filesystem::exists(data));
}

}  // namespace
