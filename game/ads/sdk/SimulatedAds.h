#pragma once
// Pieces shared by the simulated ad SDKs: delays run as routines on a host
// component (the SDK's owner), guarded so that nothing fires into an SDK that
// has gone, and the test advert's look read from the settings.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ads/sdk/TestAdvert.h"

class SimulatedAdTimer {
 public:
  explicit SimulatedAdTimer(engine::Component& host) : host_(&host) {}
  // Runs `fn` after `seconds` of real time (at least one frame later), unless
  // this timer or its host is gone by then.
  void After(double seconds, std::function<void()> fn);
  // Wraps `fn` so it does nothing once this timer is gone.
  std::function<void()> Guard(std::function<void()> fn) const;

 private:
  engine::Handle<engine::Component> host_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The advert's pictures: "<prefix>.picture", ".close_picture" and ".plate_picture".
TestAdvertOptions AdvertLook(const std::string& prefix);
