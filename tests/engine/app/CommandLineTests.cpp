/*
 * Feeds argument lists to ParseCommandLine and checks the options or the error text that come
 * back, then checks the usage text. Nothing is started, so a failure here points at the parsing or
 * the usage text and not at the engine.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

using namespace engine;

namespace {

// The views point at string literals, which outlive the vector, so a result may be read after the
// call.
CommandLineResult Parse(std::vector<std::string_view> args) { return ParseCommandLine(args); }

TEST(CommandLineTest, ReadsEveryFlag) {
  auto r = Parse({"--headless",
                  "--fixed-dt",
                  "0.02",
                  "--frames",
                  "120",
                  "--data-dir",
                  "/tmp/d",
                  "--locale",
                  "es_mx",
                  "--seed",
                  "18446744073709551615",
                  "--log",
                  "run.log",
                  "--script",
                  "s.txt",
                  "--scene",
                  "Menu",
                  "--window",
                  "800x600",
                  "--settings",
                  "my.json",
                  "--skip-splash",
                  "--dev-keys"});
  ASSERT_TRUE(r.ok()) << r.error;
  const AppOptions& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_DOUBLE_EQ(*o.fixedDt, 0.02);
  EXPECT_EQ(*o.frames, 120);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  // The tag is normalised: es_mx gets a hyphen and an upper-case region.
  EXPECT_EQ(o.locale, "es-MX");
  EXPECT_EQ(*o.seed, UINT64_MAX);
  EXPECT_EQ(o.logFile, "run.log");
  EXPECT_EQ(o.scriptFile, "s.txt");
  EXPECT_EQ(o.scene, "Menu");
  EXPECT_EQ(*o.windowWidth, 800);
  EXPECT_EQ(*o.windowHeight, 600);
  EXPECT_EQ(o.settingsFile, "my.json");
  EXPECT_TRUE(o.skipSplash);
  EXPECT_TRUE(o.devKeys);
  EXPECT_FALSE(o.help);

  auto plain = Parse({});
  ASSERT_TRUE(plain.ok());
  EXPECT_FALSE(plain.options.headless || plain.options.skipSplash || plain.options.devKeys);
  // Tests whether the optionals hold a value, so unset stays distinct from, say, a seed given as
  // 0.
  EXPECT_FALSE(plain.options.fixedDt || plain.options.frames || plain.options.seed || plain.options.windowWidth);
  // A repeated flag keeps its last value, and --help does not stop the others from being read.
  auto later = Parse({"--scene", "A", "--scene", "B", "--help"});
  EXPECT_EQ(later.options.scene, "B");
  EXPECT_TRUE(later.options.help);
}

TEST(CommandLineTest, BadLinesNameTheProblem) {
  struct Case {
    std::vector<std::string_view> args;
    const char* errorHas;
  };
  // Errors are matched by a piece of their text. A value comes only as the next argument, so
  // --headless=1 is unknown as a whole. The nan case matters because it compares false with both
  // ends of the range, and -4 because C's unsigned parsers accept a minus sign and wrap around.
  const Case cases[] = {
      {{"--fast"}, "unknown argument '--fast'"},
      {{"game.txt"}, "unknown argument 'game.txt'"},
      {{"--headless=1"}, "unknown argument"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames 'ten'"},
      {{"--frames", "0"}, "at least 1"},
      {{"--frames", "12x"}, "--frames"},
      {{"--fixed-dt", "-0.1"}, "--fixed-dt"},
      {{"--fixed-dt", "nan"}, "--fixed-dt"},
      {{"--fixed-dt", "2"}, "between 0 and 1"},
      {{"--seed", "-4"}, "--seed"},
      {{"--window", "800"}, "WIDTHxHEIGHT"},
      {{"--window", "0x600"}, "WIDTHxHEIGHT"},
      {{"--window", "800x"}, "WIDTHxHEIGHT"},
      {{"--scene", ""}, "non-empty"},
      {{"--locale", "es MX"}, "locale tag"},
      {{"--headless", "--log"}, "--log needs a value"},
  };
  for (const Case& c : cases) {
    auto r = Parse(c.args);
    EXPECT_FALSE(r.ok()) << c.errorHas;
    EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
  }
}

// The list is kept by hand: a new flag must be added here to be checked.
TEST(CommandLineTest, UsageListsEveryFlag) {
  std::string usage = Usage("sunvale");
  for (const char* flag : {"--headless", "--fixed-dt", "--frames", "--data-dir", "--locale", "--seed", "--log",
                           "--script", "--scene", "--window", "--settings", "--skip-splash", "--dev-keys", "--help"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
