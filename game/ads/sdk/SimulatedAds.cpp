/*
 * Runs callbacks after a delay on a host component and drops them once the timer that issued them
 * is gone. After wraps its callback with Guard and starts a routine that waits and then calls it.
 */
#include "game/ads/sdk/SimulatedAds.h"

#include <algorithm>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/platform/Settings.h"

using namespace engine;

namespace {

// The parameters are taken by value because the routine resumes after its caller has returned;
// references could dangle by then.
Routine Delayed(double seconds, std::function<void()> fn) {
  co_await RealSeconds{seconds};
  fn();
}

}  // namespace

std::function<void()> SimulatedAdTimer::Guard(std::function<void()> fn) const {
  // Held weakly, so a waiting callback doesn't itself keep the token alive and defeat the check.
  std::weak_ptr<int> alive = alive_;
  return [alive, fn = std::move(fn)] {
    if (!alive.expired() && fn) fn();
  };
}

void SimulatedAdTimer::After(double seconds, std::function<void()> fn) {
  // With the host gone, nothing is scheduled and fn never runs.
  if (!host_) return;
  host_->StartRoutine(Delayed(std::max(0.0, seconds), Guard(std::move(fn))));
}

TestAdvertOptions AdvertLook(const std::string& prefix) {
  TestAdvertOptions options;
  options.picture = Settings::String(prefix + ".picture", "");
  options.closePicture = Settings::String(prefix + ".close_picture", "");
  options.platePicture = Settings::String(prefix + ".plate_picture", "");
  return options;
}
