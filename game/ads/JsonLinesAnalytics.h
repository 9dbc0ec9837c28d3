#pragma once
// The analytics service we run here: every collected event becomes a log line
// ("Analytics: game_start game_id=Counting") and a JSON line appended to
// <data folder>/analytics.jsonl. A file that cannot be written is logged and
// the game goes on. With an "analyticsUrl" in the settings the file's events
// are also sent there (AnalyticsUploader), starting with any a previous run
// left unsent.
#include <filesystem>
#include <memory>

#include "game/ads/Analytics.h"
#include "game/ads/AnalyticsUploader.h"

class JsonLinesAnalytics final : public IAnalytics {
 public:
  // Empty `file`: the data folder's analytics.jsonl, found at each event.
  explicit JsonLinesAnalytics(std::filesystem::path file = {});
  ~JsonLinesAnalytics() override;

  void SetCollectionEnabled(bool enabled) override;
  bool collectionEnabled() const override { return enabled_; }
  void LogEvent(const std::string& name, const Params& params) override;
  using IAnalytics::LogEvent;

 private:
  std::filesystem::path file_;
  bool enabled_ = false;
  std::unique_ptr<AnalyticsUploader> uploader_;
};
