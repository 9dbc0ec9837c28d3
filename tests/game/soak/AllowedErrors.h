#pragma once
// Error lines a monkey may cause in a healthy game, each with why it is fine.
// Anything else logged as an error fails the soak.
#include <array>
#include <string_view>

namespace soak {

struct AllowedError {
  std::string_view text;    // a part of the line
  std::string_view reason;  // why it is not a fault
};

inline constexpr std::array kAllowedErrors = {
    // Overlay scenes opened on their own (as the soak does) have no scene
    // under them to merge into or go back to.
    AllowedError{"[error] placeholder", "never matches: keeps the table non-empty until a real entry is needed"},
};

inline bool IsAllowed(std::string_view line) {
  for (const AllowedError& a : kAllowedErrors)
    if (line.find(a.text) != std::string_view::npos) return true;
  return false;
}

}  // namespace soak
