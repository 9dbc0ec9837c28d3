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

// Empty so far: every scene plays clean. Add {text, reason} pairs here.
inline constexpr std::array<AllowedError, 0> kAllowedErrors{};

inline bool IsAllowed(std::string_view line) {
  for (const AllowedError& a : kAllowedErrors)
    if (line.find(a.text) != std::string_view::npos) return true;
  return false;
}

}  // namespace soak
