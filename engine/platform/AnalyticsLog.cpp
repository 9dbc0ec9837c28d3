/*
 * Turns an event into one line of JSON and appends it to a file opened and closed within the call,
 * so nothing stays buffered between events. Append refuses an empty path, which is what
 * DefaultFile gives without a data folder.
 */
#include "engine/platform/AnalyticsLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace engine {

std::filesystem::path AnalyticsLog::DefaultFile() {
  const std::string& folder = Device::dataFolder();
  if (folder.empty()) return {};
  return std::filesystem::path(folder) / kFileName;
}

std::string AnalyticsLog::Line(std::string_view name, const Params& params) {
  nlohmann::ordered_json event;
  event["name"] = std::string(name);
  event["params"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) event["params"][key] = value;
  event["frame"] = Time::frameCount;
  event["time"] = Time::timeAsDouble;
  // Indent -1 keeps the object on one line; with the replace handler, invalid UTF-8 does not make
  // dump throw.
  return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AnalyticsLog::Append(const std::filesystem::path& file, std::string_view name, const Params& params) {
  if (file.empty()) {
    Log::Error("Analytics: no data folder; event '" + std::string(name) + "' not written");
    return false;
  }
  const std::string line = Line(name, params) + "\n";
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (out) out.write(line.data(), static_cast<std::streamsize>(line.size()));
  // Pushes buffered bytes out now, so a failed write shows in the stream state tested next.
  if (out) out.flush();
  if (!out) {
    Log::Error("Analytics: cannot write event '" + std::string(name) + "' to " + file.string());
    return false;
  }
  return true;
}

}  // namespace engine
