#include <span>

#include "game/progress/User.h"
#include "tests/fuzz/FuzzEntries.h"

namespace fuzz {

// A profile read from any bytes saves and reads back equal.
std::string Profile(const std::uint8_t* data, std::size_t size) {
  UserParseResult parsed = DeserializeUser(std::span(data, size));
  if (!parsed.user) return parsed.error.empty() ? "a failed read gave no reason" : "";
  std::vector<std::uint8_t> bytes = SerializeUser(*parsed.user);
  UserParseResult again = DeserializeUser(bytes);
  if (!again.user) return "a saved profile does not read back: " + again.error;
  if (!(*again.user == *parsed.user)) return "a saved profile reads back different";
  return {};
}

}  // namespace fuzz
