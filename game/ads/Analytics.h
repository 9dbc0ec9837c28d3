#pragma once
// The analytics service the game reports to: a switch for collection and
// events with string parameters. `Analytics::Instance()` is the service of
// the current engine run; unless another is installed it is the JSON-lines
// service of this platform (JsonLinesAnalytics). From its first use in a run
// (the hub's start-up) it logs the start and the end of every play, which it
// hears from Level's events.
#include <memory>
#include <string>
#include <utility>
#include <vector>

class IAnalytics {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;

  virtual ~IAnalytics() = default;

  // Off until switched on: events logged while it is off are dropped.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual bool collectionEnabled() const = 0;
  virtual void LogEvent(const std::string& name, const Params& params) = 0;

  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    LogEvent(name, Params{{parameter, value}});
  }
};

class Analytics {
 public:
  // Each engine run starts with a fresh service, collection off.
  static IAnalytics& Instance();
  // Replaces the service for the rest of this run (null keeps the current one).
  static void Install(std::unique_ptr<IAnalytics> service);
};
