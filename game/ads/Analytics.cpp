#include "game/ads/Analytics.h"

#include <cstdint>

#include "engine/core/Runtime.h"
#include "game/ads/JsonLinesAnalytics.h"

namespace {

struct ServiceOfRun {
  std::uint64_t run = 0;
  std::unique_ptr<IAnalytics> service;
};

// The service belongs to one engine run; a new run (tests start many) starts
// with a fresh one, as a relaunched game would.
ServiceOfRun& Current() {
  static ServiceOfRun state;
  const engine::Runtime* rt = engine::Runtime::TryCurrent();
  const std::uint64_t run = rt ? rt->id() : 0;
  if (!state.service || state.run != run) {
    state.run = run;
    state.service = std::make_unique<JsonLinesAnalytics>();
  }
  return state;
}

}  // namespace

IAnalytics& Analytics::Instance() { return *Current().service; }

void Analytics::Install(std::unique_ptr<IAnalytics> service) {
  ServiceOfRun& state = Current();
  if (service) state.service = std::move(service);
}
