/*
 * Maps keys to names and back through one table indexed by the key's numeric value, with a
 * case-insensitive search in one direction and a bounds-checked lookup in the other.
 */
#include "engine/input/Key.h"

#include <cctype>
#include <iterator>

namespace engine {
namespace {

constexpr int kCount = static_cast<int>(Key::Count);

constexpr std::string_view kNames[] = {
    "None", "A", "B", "C", "D", "E",     "F",      "G",      "H",         "I",   "J",  "K",    "L",    "M",    "N", "O",
    "P",    "Q", "R", "S", "T", "U",     "V",      "W",      "X",         "Y",   "Z",  "0",    "1",    "2",    "3", "4",
    "5",    "6", "7", "8", "9", "Space", "Return", "Escape", "Backspace", "Tab", "Up", "Down", "Left", "Right"};
// Checks only the count; the names must also stay in the order of the enum.
static_assert(std::size(kNames) == kCount, "one name per key");

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  // Aliases match whole names, so "Backspace" is not caught here.
  if (SameIgnoringCase(name, "Back")) return Key::Escape;
  if (SameIgnoringCase(name, "Enter")) return Key::Return;
  // Starts past entry 0, so "None" yields no key.
  for (int i = 1; i < kCount; ++i)
    if (SameIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
  return std::nullopt;
}

std::string_view KeyName(Key key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kCount ? kNames[i] : "None";
}

}  // namespace engine
