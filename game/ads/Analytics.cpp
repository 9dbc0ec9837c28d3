#include "game/ads/Analytics.h"

#include "engine/core/Runtime.h"
#include "game/ads/JsonLinesAnalytics.h"
#include "game/frame/Level.h"

namespace {

// The service belongs to one engine run; a new run (tests start many) starts
// with a fresh one, as a relaunched game would.
struct ServiceOfRun {
  std::unique_ptr<IAnalytics> service = std::make_unique<JsonLinesAnalytics>();

  ServiceOfRun() {
    Level::OnStart().Add(this, [](Level& level) {
      Analytics::Instance().LogEvent("game_start", {{"game_id", level.gameName}});
    });
    Level::OnEnd().Add(this, [](Level& level) {
      Analytics::Instance().LogEvent("game_completed", {{"game_id", level.gameName}});
    });
  }
  // Level's events were made first, so they are still there.
  ~ServiceOfRun() {
    Level::OnStart().RemoveOwner(this);
    Level::OnEnd().RemoveOwner(this);
  }
  ServiceOfRun(const ServiceOfRun&) = delete;
  ServiceOfRun& operator=(const ServiceOfRun&) = delete;
};

ServiceOfRun& Current() { return engine::Runtime::Current().Service<ServiceOfRun>(); }

}  // namespace

IAnalytics& Analytics::Instance() { return *Current().service; }

void Analytics::Install(std::unique_ptr<IAnalytics> service) {
  ServiceOfRun& state = Current();
  if (service) state.service = std::move(service);
}
