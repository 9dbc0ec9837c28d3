#pragma once
// The automation script language: one command a line, "#" starts a comment
// (at the start of a line or of a word), words may be "double quoted" to hold
// spaces. docs/automation.md describes every command.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

// A place to point at: design pixels, or an object's centre by name.
struct ScriptPoint {
  std::optional<Vector2> design;
  std::string objectName;
};

struct ScriptCommand {
  enum class Kind { Wait, WaitScene, WaitObject, Tap, Press, Move, Release, Drag, Key, Screenshot, ExpectLog, Quit };
  Kind kind = Kind::Quit;
  int line = 0;
  ScriptPoint at;      // tap, press, move, release; where a drag begins
  ScriptPoint to;      // where a drag ends
  std::string text;    // scene or object name, screenshot file, log text
  double seconds = 0;  // wait length, drag length, or timeout
  engine::Key key = engine::Key::None;
};

struct ScriptError {
  int line = 0;
  std::string message;
  // "script:LINE: message" as printed ("script: message" for the file itself).
  std::string Format() const;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptError> errors;  // every bad line, in order
  bool ok() const { return errors.empty(); }
};

constexpr double kDefaultScriptTimeout = 60;

ParsedScript ParseScript(std::string_view text);
// Reads and parses a file; an unreadable file is an error on line 0.
ParsedScript LoadScript(const std::string& path);

}  // namespace engine
