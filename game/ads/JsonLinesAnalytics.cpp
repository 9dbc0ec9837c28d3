/*
 * Records each event in the log and the events file, then nudges the optional uploader, which
 * reads from that file.
 */
#include "game/ads/JsonLinesAnalytics.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/Settings.h"

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {
  const std::string url = engine::Settings::String("analyticsUrl", "");
  if (url.empty()) return;
  AnalyticsUploader::Options options;
  options.url = url;
  options.events = file_.empty() ? engine::AnalyticsLog::DefaultFile() : file_;
  options.retrySeconds = engine::Settings::Number("analyticsRetrySeconds", 30);
  // With no events file there is nothing to upload from, so no uploader is made.
  if (options.events.empty()) return;
  uploader_ = std::make_unique<AnalyticsUploader>(std::move(options));
  uploader_->Poke();
}

JsonLinesAnalytics::~JsonLinesAnalytics() = default;

void JsonLinesAnalytics::SetCollectionEnabled(bool enabled) {
  enabled_ = enabled;
  engine::Log::Info(enabled ? "Analytics: collection on" : "Analytics: collection off");
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const Params& params) {
  // Collection starts off, so events are dropped, not queued, until SetCollectionEnabled(true).
  if (!enabled_) {
    engine::Log::Info("Analytics: collection off, dropped " + name);
    return;
  }
  std::string line = "Analytics: " + name;
  for (const auto& [key, value] : params) line += " " + key + "=" + value;
  engine::Log::Info(line);
  // Appended before the poke, so the new event is already in the file when the uploader is woken.
  engine::AnalyticsLog::Append(file_.empty() ? engine::AnalyticsLog::DefaultFile() : file_, name, params);
  if (uploader_) uploader_->Poke();
}
