#include "game/ads/JsonLinesAnalytics.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsLog.h"

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalytics::SetCollectionEnabled(bool enabled) {
  enabled_ = enabled;
  engine::Log::Info(enabled ? "Analytics: collection on" : "Analytics: collection off");
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const Params& params) {
  if (!enabled_) {
    engine::Log::Info("Analytics: collection off, dropped " + name);
    return;
  }
  std::string line = "Analytics: " + name;
  for (const auto& [key, value] : params) line += " " + key + "=" + value;
  engine::Log::Info(line);
  engine::AnalyticsLog::Append(file_.empty() ? engine::AnalyticsLog::DefaultFile() : file_, name, params);
}
