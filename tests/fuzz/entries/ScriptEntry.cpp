#include "engine/app/Script.h"
#include "tests/fuzz/FuzzEntries.h"

namespace fuzz {

// Every bad line is reported on a line that exists; good commands carry
// sane numbers.
std::string Script(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ParsedScript parsed = engine::ParseScript(text);
  int lines = 1;
  for (char c : text) lines += c == '\n';
  for (const engine::ScriptError& e : parsed.errors)
    if (e.line < 1 || e.line > lines || e.message.empty()) return "an error on no line, or with no message";
  for (const engine::ScriptCommand& c : parsed.commands) {
    if (c.line < 1 || c.line > lines) return "a command on a line that does not exist";
    if (!(c.seconds >= 0) || c.seconds > 1e300) return "a command with bad seconds";
  }
  return {};
}

}  // namespace fuzz
