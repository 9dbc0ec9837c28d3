#pragma once
// Analytics events kept as JSON lines: each event is appended to a file as
// one object on its own line,
//   {"name":"game_start","params":{"game_id":"Counting"},"frame":120,"time":2.0}
// stamped with the frame counter and the game time (never the wall clock), so
// headless runs write the same file every time.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnalyticsLog {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::string_view kFileName = "analytics.jsonl";

  // <data folder>/analytics.jsonl; empty when the device has no data folder.
  static std::filesystem::path DefaultFile();

  // The event's line, without the line break. Parameters keep their order; a
  // repeated name keeps its last value. Bytes that are no UTF-8 become U+FFFD.
  static std::string Line(std::string_view name, const Params& params);

  // Appends the event's line to `file`. False, logged, when it cannot be
  // written; the caller goes on either way.
  static bool Append(const std::filesystem::path& file, std::string_view name, const Params& params);
};

}  // namespace engine
