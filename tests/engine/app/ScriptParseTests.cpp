/*
 * Feeds script text to the parser and checks the commands and errors that come out, without
 * running anything. A good script must yield its commands in order, with source line numbers,
 * default timeouts and places given either as coordinates or as an object name. A bad one must
 * yield an error per bad line, with parsing carrying on after it. Loading from a path reports
 * through the same error list.
 */
#include <gtest/gtest.h>

#include "engine/app/Script.h"

using namespace engine;
using Kind = ScriptCommand::Kind;

namespace {

TEST(ScriptParseTest, ReadsEveryCommand) {
  auto s = ParseScript(R"(# a comment, then a blank line

wait 1.5
wait-scene Menu
wait-object "Play Button" 5
tap 100 200   # trailing comment
tap Orrin
press -10 20.5
move Lila
release 30 40
drag 10 20 Stickers 0.75
drag Orrin 300 400 2
key Escape
key back
screenshot out/menu.PNG
expect-log scene loaded 3
expect-log "ends in 3"
expect-log 42
quit
)");
  ASSERT_TRUE(s.ok()) << s.errors.front().Format();
  // The text has 19 lines; the comment and the blank line yield no command, which leaves 17.
  ASSERT_EQ(s.commands.size(), 17u);
  auto& c = s.commands;
  EXPECT_EQ(c[0].kind, Kind::Wait);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[1].kind, Kind::WaitScene);
  EXPECT_EQ(c[1].text, "Menu");
  // No timeout was written, so the parser fills in the default, whereas the next command carries
  // its own 5.
  EXPECT_DOUBLE_EQ(c[1].seconds, kDefaultScriptTimeout);
  EXPECT_EQ(c[2].text, "Play Button");
  EXPECT_DOUBLE_EQ(c[2].seconds, 5);
  EXPECT_EQ(c[3].kind, Kind::Tap);
  EXPECT_EQ(c[3].at.design, (Vector2{100, 200}));
  EXPECT_EQ(c[4].at.objectName, "Orrin");
  // A place holds either a design position or an object name; with a name, the position stays
  // unset.
  EXPECT_FALSE(c[4].at.design);
  EXPECT_EQ(c[5].kind, Kind::Press);
  EXPECT_EQ(c[5].at.design, (Vector2{-10, 20.5f}));
  EXPECT_EQ(c[6].kind, Kind::Move);
  EXPECT_EQ(c[6].at.objectName, "Lila");
  EXPECT_EQ(c[7].kind, Kind::Release);
  EXPECT_EQ(c[8].kind, Kind::Drag);
  EXPECT_EQ(c[8].at.design, (Vector2{10, 20}));
  EXPECT_EQ(c[8].to.objectName, "Stickers");
  EXPECT_DOUBLE_EQ(c[8].seconds, 0.75);
  EXPECT_EQ(c[9].at.objectName, "Orrin");
  EXPECT_EQ(c[9].to.design, (Vector2{300, 400}));
  EXPECT_EQ(c[10].key, Key::Escape);
  // "back" is a second name for the same key as "Escape".
  EXPECT_EQ(c[11].key, Key::Escape);
  // The extension check ignores case, and the path keeps the spelling it was given.
  EXPECT_EQ(c[12].text, "out/menu.PNG");
  // Without quotes, a trailing number is the timeout and the words before it are joined with
  // spaces: "scene loaded 3" waits up to 3 s for "scene loaded".
  EXPECT_EQ(c[13].text, "scene loaded");
  EXPECT_DOUBLE_EQ(c[13].seconds, 3);
  // Quoting the whole text keeps its final number in the text, so the default timeout applies.
  EXPECT_EQ(c[14].text, "ends in 3");
  EXPECT_DOUBLE_EQ(c[14].seconds, kDefaultScriptTimeout);
  // A lone number is the text, not a timeout, because the text is required and the timeout is
  // optional.
  EXPECT_EQ(c[15].text, "42");
  EXPECT_EQ(c[16].kind, Kind::Quit);
  EXPECT_EQ(c[16].line, 19);
}

TEST(ScriptParseTest, BadLinesAreAllReportedWithTheirNumbers) {
  struct Case {
    const char* line;
    const char* errorHas;
  };
  // The rows cover missing, malformed and surplus arguments. Numbers are taken as coordinates
  // first, so "drag 1 2 3 4" uses up all four on its two places and has no seconds left. A quoted
  // command word is not recognised as a command.
  const Case cases[] = {
      {"jump 1", "unknown command 'jump'"},
      {"\"tap\" 1 2", "unknown command"},
      {"wait", "wait takes one argument"},
      {"wait soon", "wait must be seconds"},
      {"wait -1", "wait must be seconds"},
      {"wait 1 2", "wait takes one argument"},
      {"wait-scene", "takes a NAME"},
      {"wait-scene Menu later", "the timeout must be seconds"},
      {"wait-object A 1 2", "takes a NAME"},
      {"tap", "missing a place"},
      {"tap 100", "needs a Y coordinate"},
      {"tap 1 2 3", "unexpected '3'"},
      {"tap Orrin Lila", "unexpected 'Lila'"},
      {"press", "missing a place"},
      {"drag 1 2 3 4", "needs the seconds"},
      {"drag A B", "needs the seconds"},
      {"drag A B soon", "the drag length must be seconds"},
      {"drag A B 1 2", "unexpected '2'"},
      {"key", "key takes one key name"},
      {"key Hyper", "unknown key 'Hyper'"},
      {"screenshot", "takes one FILE.png"},
      {"screenshot shot.jpg", "must end in .png"},
      {"expect-log", "needs the TEXT"},
      {"expect-log \"a\" b 3", "one quoted TEXT"},
      {"expect-log a \"b\"", "quote the whole TEXT"},
      {"tap \"Orrin", "unclosed quote"},
      {"quit now", "unexpected 'now'"},
  };
  std::string text = "wait 1\n";  // line 1 is good; case i is on line i + 2
  for (const Case& c : cases) text += std::string(c.line) + "\n";
  auto s = ParseScript(text);
  // One error per bad line, in source order, is what lets errors[i] be matched with cases[i]
  // below.
  ASSERT_EQ(s.errors.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ScriptError& e = s.errors[i];
    EXPECT_EQ(e.line, static_cast<int>(i) + 2) << cases[i].line;
    EXPECT_NE(e.message.find(cases[i].errorHas), std::string::npos) << cases[i].line << " -> " << e.message;
    // rfind with position 0 can match just at the start, so this checks that the message begins
    // with, for example, "script:2: ".
    EXPECT_EQ(e.Format().rfind("script:" + std::to_string(e.line) + ": ", 0), 0u) << e.Format();
  }
  // The good first line is kept despite the errors, and no bad line leaves a half-built command
  // behind.
  EXPECT_EQ(s.commands.size(), 1u);
}

TEST(ScriptParseTest, MissingFileIsAnError) {
  auto s = LoadScript("/nonexistent/dir/script.txt");
  ASSERT_EQ(s.errors.size(), 1u);
  // The failure belongs to the file and not to a line, so the prefix has no line number. An empty
  // script, by contrast, is valid and has no commands.
  EXPECT_EQ(s.errors[0].Format(), "script: cannot read the script /nonexistent/dir/script.txt");
  auto empty = ParseScript("");
  EXPECT_TRUE(empty.ok());
  EXPECT_TRUE(empty.commands.empty());
}

}  // namespace
