#pragma once
// Files the cross-promotion keeps in the persistent data folder.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class SaveUtils {
 public:
  // Writes `bytes` to the data folder under `id` (whole, through a temporary
  // file). Failures are logged and the game goes on; false then. An `id`
  // that is no plain file name is refused.
  static bool SaveImage(const std::string& id, std::span<const std::uint8_t> bytes);
  static bool SaveImage(const std::string& id, std::string_view bytes);
};
