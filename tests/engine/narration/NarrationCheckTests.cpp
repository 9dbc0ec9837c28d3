// The narration completeness check on the shipped tables and on broken
// fixture tables: a failure must name the clip and the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/narration/NarrationTools.h"

using namespace narrationtest;

namespace {

// Joins the codes as "es,en,de,...", with a comma before each one but the first. The ten codes are
// what the "10 languages" expectation below counts.
std::string LanguageList() {
  std::string list;
  for (const auto& code : kLanguages) list += (list.empty() ? "" : ",") + code;
  return list;
}

TEST(NarrationCheck, PassesOnTheShippedTables) {
  const ToolResult r =
      RunTool("check_narrations.py", {"--languages", LanguageList(), (SourceDir() / "assets/narration").string()});
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("10 languages"), std::string::npos) << r.output;
}

TEST(NarrationCheck, PassesOnAValidFixture) {
  const ToolResult r = RunTool("check_narrations.py", {"--languages", "en,fr", Fixture("valid").string()});
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("2 languages, 2 clips each"), std::string::npos) << r.output;
}

// One faulty run of the check: the table folder, the language list to demand and the texts that
// must all appear in the output.
struct BrokenCase {
  const char* fixture;
  const char* languages;  // --languages, or empty for none
  std::vector<std::string> expected;
};

// The first six cases break the tables themselves. The last two use the valid en and fr tables
// with a list that does not fit them: one language too many, then one too few.
const BrokenCase kBroken[] = {
    {"missing_clip", "", {R"(clip "goodbye" is missing from language "fr")"}},
    {"extra_clip", "", {R"(clip "surprise" exists only in language "de")"}},
    {"empty_text", "", {R"(clip "hello" in language "fr" has empty text)"}},
    {"duplicate_clip", "", {R"(duplicate clip "hello" in language "en")"}},
    {"invalid_json", "", {R"(language "en")", "invalid JSON at line 5"}},
    {"wrong_script", "", {R"(clip "hello" in language "ko" has letters outside the Hangul script)"}},
    {"valid", "en,fr,de", {R"(no table for language "de")"}},
    {"valid", "en", {R"(is for "fr", which is not one of the languages)"}},
};

TEST(NarrationCheck, FailsOnBrokenTablesNamingClipAndLanguage) {
  for (const BrokenCase& c : kBroken) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.languages);
    std::vector<std::string> args;
    // Without a list the flag is left out altogether, not passed with an empty value.
    if (*c.languages) args = {"--languages", c.languages};
    args.push_back(Fixture(c.fixture).string());
    const ToolResult r = RunTool("check_narrations.py", args);
    // Python also exits with 1 on an uncaught exception, so the status alone does not prove that
    // the check found the fault; the expected texts do.
    EXPECT_EQ(r.status, 1) << r.output;
    for (const auto& text : c.expected) EXPECT_NE(r.output.find(text), std::string::npos) << r.output;
  }
}

// The failing run comes first, while no stamp exists, so a stamp written in spite of errors would
// show. The folder is removed beforehand and not made again here, so the tool has to create it.
TEST(NarrationCheck, WritesItsStampOnlyWhenThePassIsClean) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "sunvale_narration_check";
  std::filesystem::remove_all(dir);
  const auto stamp = dir / "check.stamp";
  EXPECT_EQ(RunTool("check_narrations.py", {"--stamp", stamp.string(), Fixture("missing_clip").string()}).status, 1);
  EXPECT_FALSE(std::filesystem::exists(stamp));
  EXPECT_EQ(RunTool("check_narrations.py", {"--stamp", stamp.string(), Fixture("valid").string()}).status, 0);
  EXPECT_TRUE(std::filesystem::exists(stamp));
  std::filesystem::remove_all(dir);
}

}  // namespace
