// The analytics service of this platform: JSON lines in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/core/CoreFixture.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/Device.h"
#include "engine/platform/TempFolder.h"
#include "game/ads/Analytics.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/ads/JsonLinesAnalytics.h"

using nlohmann::json;

namespace {

// Gtest builds a new fixture for each test, so every test gets its own data folder and empty log
// lists, and Events() reads back only what that test wrote.
class AnalyticsTest : public enginetest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The service reads the shipped settings (the analytics address).
    previousRoot = engine::AssetPaths::Root();
    engine::AssetPaths::SetRoot(SUNVALE_TEST_ASSETS);
    engine::Device::Reset();
    engine::Device::SetDataFolder(data.path().string());
    // The sink captures this, so TearDown has to remove it before the fixture is destroyed; a
    // later log line would otherwise write into dead vectors.
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      lines.push_back(line);
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink);
    engine::Device::Reset();
    // The asset root outlives the test, so the old one is put back for tests that run later in the
    // same process.
    engine::AssetPaths::SetRoot(previousRoot);
    CoreTest::TearDown();
  }

  // Reads one JSON object per line. A missing file gives an empty list, as the first getline fails
  // at once; a blank or broken line makes json::parse throw, which fails the test.
  std::vector<json> Events(const std::filesystem::path& file) const {
    std::vector<json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
    return events;
  }
  std::vector<json> Events() const { return Events(data.path() / "analytics.jsonl"); }

  enginetest::TempFolder data;
  // An error line lands in both lists, so errors is a subset of lines in the same order.
  std::vector<std::string> lines, errors;
  int sink = 0;
  std::string previousRoot;
};

TEST_F(AnalyticsTest, EachEventIsAJsonLineStampedWithFrameAndGameTimeAndALogLine) {
  IAnalytics& analytics = Analytics::Instance();
  analytics.SetCollectionEnabled(true);
  // The clock runs at 60 frames a second: 3 steps give frame 3 at 3 / 60 = 0.05 s, and the 57
  // steps after the first event bring it to frame 60 at 1.0 s.
  Step(3);
  analytics.LogEvent(AnalyticsEvents::game_start, "game_id", "Counting");
  Step(57);
  analytics.LogEvent(AnalyticsEvents::game_completed, {{"game_id", "Tic-Tac-Toe"}});
  analytics.LogEvent(AnalyticsEvents::language_change, {{"from", "en"}, {"to", "fr"}});

  const std::vector<json> events = Events();
  // ASSERT rather than EXPECT, because the checks below index into the list.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["name"], "game_start");
  EXPECT_EQ(events[0]["params"], (json{{"game_id", "Counting"}}));
  EXPECT_EQ(events[0]["frame"], 3);
  EXPECT_NEAR(events[0]["time"].get<double>(), 3.0 / 60, 1e-9);
  EXPECT_EQ(events[1]["name"], "game_completed");
  EXPECT_EQ(events[1]["frame"], 60);
  EXPECT_NEAR(events[1]["time"].get<double>(), 1.0, 1e-9);
  EXPECT_EQ(events[2]["params"], (json{{"from", "en"}, {"to", "fr"}}));
  // Only the last three lines are compared, so earlier log output does not matter.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"Analytics: game_start game_id=Counting",
                                      "Analytics: game_completed game_id=Tic-Tac-Toe",
                                      "Analytics: language_change from=en to=fr"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(AnalyticsTest, LineKeepsParameterOrderAndSurvivesBadText) {
  // Compares raw text because nlohmann::json sorts object keys when parsing: "to" before "from"
  // could not be told apart in a parsed event.
  EXPECT_EQ(engine::AnalyticsLog::Line("language_change", {{"to", "fr"}, {"from", "en"}}),
            R"({"name":"language_change","params":{"to":"fr","from":"en"},"frame":0,"time":0.0})");
  EXPECT_EQ(engine::AnalyticsLog::Line("x\"y", {}), R"({"name":"x\"y","params":{},"frame":0,"time":0.0})");
  // A name that is no UTF-8 is written with replacement characters, not thrown on.
  const json bad = json::parse(engine::AnalyticsLog::Line("game_start", {{"game_id", "Pi\xffzza"}}));
  // The byte FF cannot occur in UTF-8, so it becomes U+FFFD, which is the three bytes EF BF BD;
  // the letters around it stay.
  EXPECT_EQ(bad["params"]["game_id"], "Pi\xEF\xBF\xBDzza");
}

TEST_F(AnalyticsTest, EventsAreDroppedWhileCollectionIsOff) {
  IAnalytics& analytics = Analytics::Instance();
  EXPECT_FALSE(analytics.collectionEnabled());  // a new run starts with it off
  analytics.LogEvent(AnalyticsEvents::game_start, "game_id", "Early");
  // A dropped event does not even create the file.
  EXPECT_FALSE(std::filesystem::exists(data.path() / "analytics.jsonl"));
  EXPECT_EQ(lines.back(), "Analytics: collection off, dropped game_start");

  analytics.SetCollectionEnabled(true);
  analytics.LogEvent(AnalyticsEvents::game_start, "game_id", "Kept");
  analytics.SetCollectionEnabled(false);
  analytics.LogEvent(AnalyticsEvents::game_start, "game_id", "Late");
  const std::vector<json> events = Events();
  // One event proves that "Early" was not held back and written once collection came on, and that
  // "Late" was refused after it went off again.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["params"]["game_id"], "Kept");
}

TEST_F(AnalyticsTest, WriteFailuresAreLoggedAndTheGameGoesOn) {
  Analytics::Instance().SetCollectionEnabled(true);
  std::filesystem::create_directories(data.path() / "analytics.jsonl");  // a folder where the file should be
  Analytics::Instance().LogEvent(AnalyticsEvents::game_start, "game_id", "Counting");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Analytics: cannot write event 'game_start'"), std::string::npos);

  // The folder is empty, so remove can delete it. The same service then writes the next event, so
  // an earlier failure does not stop it for the rest of the run.
  std::filesystem::remove(data.path() / "analytics.jsonl");
  Analytics::Instance().LogEvent(AnalyticsEvents::game_start, "game_id", "Memory");
  ASSERT_EQ(Events().size(), 1u);

  engine::Device::SetDataFolder("");
  Analytics::Instance().LogEvent(AnalyticsEvents::game_start, "game_id", "Puzzle");
  // The count goes from 1 to 2, so the "Memory" event in between raised no error.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1], "Analytics: no data folder; event 'game_start' not written");
}

TEST_F(AnalyticsTest, InstalledServiceServesTheRunAndANewRunStartsAfresh) {
  const std::filesystem::path other = data.path() / "other.jsonl";
  // The installed service writes to its own path, which is why the default analytics.jsonl must
  // not appear below.
  Analytics::Install(std::make_unique<JsonLinesAnalytics>(other));
  Analytics::Install(nullptr);  // ignored
  Analytics::Instance().SetCollectionEnabled(true);
  Analytics::Instance().LogEvent(AnalyticsEvents::game_start, "game_id", "Safari");
  EXPECT_EQ(Events(other).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(data.path() / "analytics.jsonl"));

  // The old runtime is destroyed first; assigning the new one directly would build it while the
  // old one was still alive.
  rt.reset();
  rt = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
  EXPECT_FALSE(Analytics::Instance().collectionEnabled());
  Analytics::Instance().SetCollectionEnabled(true);
  Analytics::Instance().LogEvent(AnalyticsEvents::game_start, "game_id", "Pizza");
  // Still one event: the installed service ended with its run, and "Pizza" went to the default
  // file instead.
  EXPECT_EQ(Events(other).size(), 1u);
  EXPECT_EQ(Events().size(), 1u);
}

}  // namespace
