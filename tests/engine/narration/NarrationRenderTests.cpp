// The narration renderer on small fixture tables: what it writes, that it
// writes the same bytes every time, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/narration/NarrationTools.h"

using namespace narrationtest;
namespace fs = std::filesystem;

namespace {

class NarrationRender : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("sunvale_narration_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  ToolResult Render(const fs::path& table, const fs::path& out, const fs::path& state) {
    return RunTool("render_narrations.py",
                   {"--table", table.string(), "--voices", (SourceDir() / "tools/narration/voices.json").string(),
                    "--out", out.string(), "--state", state.string()});
  }

  fs::path dir;
};

TEST_F(NarrationRender, WritesEveryClipRepeatablyAndOnlyWhatChanged) {
  const fs::path table = Fixture("valid/en.json");
  const fs::path out = dir / "a/en", state = dir / "a/state";
  fs::create_directories(out);
  std::ofstream(out / "renamed_long_ago.ogg") << "stale";

  ToolResult r = Render(table, out, state);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("2 of 2 clips rendered"), std::string::npos) << r.output;
  for (const auto& clip : ClipNames(table)) EXPECT_GT(fs::file_size(out / (clip + ".ogg")), 1000u) << clip;
  EXPECT_FALSE(fs::exists(out / "renamed_long_ago.ogg"));  // clips no longer in the table go
  EXPECT_TRUE(fs::exists(state / "en.phonemes.txt"));

  // Nothing changed: nothing is spoken again.
  r = Render(table, out, state);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("0 of 2 clips rendered"), std::string::npos) << r.output;

  // A fresh render elsewhere gives the same bytes.
  const fs::path again = dir / "b/en";
  ASSERT_EQ(Render(table, again, dir / "b/state").status, 0);
  for (const auto& clip : ClipNames(table))
    EXPECT_EQ(ReadBytes(out / (clip + ".ogg")), ReadBytes(again / (clip + ".ogg"))) << clip;
}

TEST_F(NarrationRender, RefusesTextThatAnotherLanguageWouldRead) {
  // espeak-ng reads the loan word "Scanner" with English rules, in an English voice.
  const fs::path out = dir / "de";
  const ToolResult r = Render(Fixture("foreign_word/de.json"), out, dir / "state");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find(R"(clip "scanner" in language "de")"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("en rules"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(out / "scanner.ogg"));
  EXPECT_TRUE(fs::exists(out / "hello.ogg"));  // the other clips still render
}

TEST_F(NarrationRender, RefusesABrokenTable) {
  const ToolResult r = Render(Fixture("empty_text/fr.json"), dir / "fr", dir / "state");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find(R"(clip "hello" in language "fr" has empty text)"), std::string::npos) << r.output;
}

}  // namespace
