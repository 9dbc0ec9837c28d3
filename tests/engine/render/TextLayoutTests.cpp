#include <gtest/gtest.h>

#include "engine/render/text/Script.h"
#include "engine/render/text/TextLayout.h"

using namespace engine;

namespace {

// Every character is 10 px wide; runs are written as "[text]" in visual
// order, with "<" marking right-to-left ones.
int Measure(const std::string& utf8, Script, bool) { return 10 * static_cast<int>(DecodeUtf8(utf8).size()); }

std::vector<std::string> Lines(const TextBlock& b) {
  std::vector<std::string> out;
  for (const TextLine& l : b.lines) {
    std::string s;
    for (const TextRun& r : l.runs) s += (r.rightToLeft ? "<[" : "[") + r.text + "]";
    out.push_back(s);
  }
  return out;
}

using L = std::vector<std::string>;

TEST(TextLayout, RunsSplitByScriptAndOrderedByDirection) {
  struct Case {
    const char* what;
    std::u32string text;
    TextDirection direction;
    L lines;
    bool rtl;
  };
  const Case cases[] = {
      {"plain Latin", U"Hello, world", TextDirection::Auto, {"[Hello, world]"}, false},
      {"Korean is one run", U"안녕 친구 123", TextDirection::Auto, {"[안녕 친구 123]"}, false},
      {"Persian with a number read left to right", U"سطح ۱۲ آسان", TextDirection::Auto, {"<[ آسان][۱۲]<[سطح ]"}, true},
      {"Latin word inside Persian", U"بازی Sunvale خوب", TextDirection::Auto, {"<[خوب][Sunvale ]<[بازی ]"}, true},
      {"Persian inside an English sentence", U"Say سلام now", TextDirection::Auto, {"[Say ]<[سلام ][now]"}, false},
      {"direction can be forced", U"abc", TextDirection::RightToLeft, {"[abc]"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextBlock b = LayOutText(c.text, c.direction, TextAlign::Start, 0, Measure);
    EXPECT_EQ(Lines(b), c.lines);
    EXPECT_EQ(b.rightToLeft, c.rtl);
    EXPECT_EQ(b.align, c.rtl ? TextAlign::Right : TextAlign::Left);
  }
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
  // "aaa bbb ccc" at 10 px a character, 75 px wide: two words fit, not three.
  TextBlock b = LayOutText(U"aaa bbb ccc\nd", TextDirection::Auto, TextAlign::Center, 75, Measure);
  EXPECT_EQ(Lines(b), (L{"[aaa bbb]", "[ccc]", "[d]"}));
  ASSERT_EQ(b.lines.size(), 3u);
  EXPECT_EQ(b.width, 70);
  EXPECT_EQ(b.lines[1].x, 20);  // centred in the widest line
  // A word longer than the width gets a line of its own rather than being cut.
  b = LayOutText(U"a verylongword b", TextDirection::Auto, TextAlign::Left, 50, Measure);
  EXPECT_EQ(Lines(b), (L{"[a]", "[verylongword]", "[b]"}));
  // Right-to-left lines line up on the right by default.
  b = LayOutText(U"سلام دوست من", TextDirection::Auto, TextAlign::Start, 90, Measure);
  ASSERT_EQ(b.lines.size(), 2u);
  EXPECT_EQ(b.lines[0].x + b.lines[0].width, b.width);
  EXPECT_EQ(b.lines[1].x + b.lines[1].width, b.width);
  EXPECT_EQ(Lines(b)[0], "<[سلام دوست]");
}

TEST(TextLayout, ScriptsOfCharacters) {
  EXPECT_EQ(ScriptOf(U'A'), Script::Latin);
  EXPECT_EQ(ScriptOf(U'ñ'), Script::Latin);
  EXPECT_EQ(ScriptOf(U'Ж'), Script::Cyrillic);
  EXPECT_EQ(ScriptOf(U'한'), Script::Hangul);
  EXPECT_EQ(ScriptOf(U'پ'), Script::Arabic);
  EXPECT_EQ(ScriptOf(U'۳'), Script::Common);
  EXPECT_EQ(ScriptOf(U'!'), Script::Common);
  EXPECT_EQ(ScriptOf(U'中'), Script::Other);
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(U"Añ한پ🙂")), U"Añ한پ🙂");
  EXPECT_EQ(DecodeUtf8("a\xff"), (std::u32string{U'a', 0xFFFD}));
}

}  // namespace
