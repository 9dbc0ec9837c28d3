#pragma once
// The analytics service we run here: every collected event becomes a log line
// ("Analytics: game_start game_id=Counting") and a JSON line appended to
// <data folder>/analytics.jsonl. A file that cannot be written is logged and
// the game goes on.
#include <filesystem>

#include "game/ads/Analytics.h"

class JsonLinesAnalytics final : public IAnalytics {
 public:
  // Empty `file`: the data folder's analytics.jsonl, found at each event.
  explicit JsonLinesAnalytics(std::filesystem::path file = {});

  void SetCollectionEnabled(bool enabled) override;
  bool collectionEnabled() const override { return enabled_; }
  void LogEvent(const std::string& name, const Params& params) override;
  using IAnalytics::LogEvent;

 private:
  std::filesystem::path file_;
  bool enabled_ = false;
};
