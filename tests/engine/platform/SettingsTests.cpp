/*
 * Checks how settings are merged, looked up by dotted key and read as a type, and what becomes of
 * values or files of the wrong kind. Tests that need a file hand its text to the fixture, which
 * writes and loads it and collects the log lines that are not Info.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"

using engine::Settings;
using nlohmann::json;

namespace {

struct SettingsFixture : ::testing::Test {
  enginetest::TempFolder folder;
  std::string previousRoot = engine::AssetPaths::Root();
  std::string savedPath = engine::Settings::path();
  std::vector<std::string> warnings;
  // Declared after warnings, so the list exists before the sink can add to it. The sink holds
  // this, so the destructor must remove it.
  int sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
    if (level != engine::LogLevel::Info) warnings.push_back(line);
  });

  SettingsFixture() { engine::AssetPaths::SetRoot(SUNVALE_TEST_ASSETS); }
  void Use(const std::string& text) {
    std::string path = (folder.path() / "over.json").string();
    std::ofstream(path) << text;
    engine::Settings::SetPath(path);
    Settings::Reload();
  }
  ~SettingsFixture() override {
    engine::Log::RemoveSink(sink);
    engine::Settings::SetPath(savedPath);
    engine::AssetPaths::SetRoot(previousRoot);
    Settings::Reload();
  }
};

// Inside ads the cooldown goes from 30 to 45, while units is replaced whole, so x and y do not
// survive.
TEST(SettingsMerge, ObjectsMergeKeyByKeyAndOtherValuesReplace) {
  json base = {{"a", 1}, {"ads", {{"cooldown", 30}, {"units", {"x", "y"}}}}, {"url", "http://a"}};
  Settings::MergeInto(base, json{{"ads", {{"cooldown", 45}, {"units", {"z"}}}}, {"url", ""}, {"new", true}});
  EXPECT_EQ(base, (json{{"a", 1}, {"ads", {{"cooldown", 45}, {"units", {"z"}}}}, {"url", ""}, {"new", true}}));
}

TEST_F(SettingsFixture, ReadsDottedKeysOfTheOverridingFile) {
  Use(R"({"ads": {"interstitial": {"cooldown": 45}}, "name": "x", "on": false, "ratio": 2.5})");
  EXPECT_EQ(Settings::Int("ads.interstitial.cooldown", 30), 45);
  EXPECT_EQ(Settings::String("name", "d"), "x");
  EXPECT_FALSE(Settings::Bool("on", true));
  EXPECT_DOUBLE_EQ(Settings::Number("ratio", 0), 2.5);
  EXPECT_DOUBLE_EQ(Settings::Number("ads.interstitial.cooldown", 0), 45);
  EXPECT_EQ(Settings::Int("ads.missing", 7), 7);
  // The value of name is a string, so a path that goes on below it finds nothing.
  EXPECT_EQ(Settings::Find("name.deeper"), nullptr);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsFixture, WrongTypesKeepTheDefaultWithAWarning) {
  Use(R"({"on": "True", "count": 2.5, "name": 3})");
  EXPECT_TRUE(Settings::Bool("on", true));
  EXPECT_EQ(Settings::Int("count", 1), 1);
  EXPECT_EQ(Settings::String("name", "d"), "d");
  // One warning for each read, in the order of the reads: text is not taken for a bool, and 2.5 is
  // not cut to 2.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("'on' is not true or false"), std::string::npos);
}

TEST_F(SettingsFixture, ABrokenFileIsLoggedAndIgnored) {
  // The second text is valid JSON, but its top level is an array.
  for (const char* text : {"{\"a\": 1", "[1, 2]", ""}) {
    warnings.clear();
    Use(text);
    EXPECT_EQ(Settings::Int("a", 5), 5) << text;
    ASSERT_EQ(warnings.size(), 1u) << text;
    EXPECT_NE(warnings[0].find("is not a JSON object"), std::string::npos);
  }
}

}  // namespace
