#pragma once
// Remote tuning values, fetched once per launch when the game hub wakes and
// handed to the ad manager (interstitial cooldown) and the hub (rewards and
// the ads switch). Nothing waits for the fetch: until it succeeds everything
// keeps its own value, and a failed, throttled or pending fetch changes
// nothing. The service is the HTTP one at the settings' "remoteConfigUrl"
// unless another is installed; an empty address switches it off.
#include <memory>

#include "engine/core/Event.h"
#include "game/ads/RemoteConfigService.h"

class RemoteConfig {
 public:
  // The values as last read in this run (defaults until a fetch succeeds).
  static bool& ads_enabled();
  static bool& cp_enabled();
  static float& cp_prob();
  static float& ad_timer();
  static int& base_reward();  // the hub's value when the server has none
  static int& bonus_reward();
  // Raised once a fetch's values are read and the ad manager has its
  // cooldown; the hub takes the rest.
  static engine::Event<>& OnApplied();

  // Registers the defaults, with the hub's rewards for the ones the server
  // may leave out, and starts the fetch.
  static void Initialize(int hubBaseReward, int hubBonusReward);
  static void FetchDataAsync();
  static void FetchComplete(FetchOutcome outcome);

  // The service of this run (created from the settings on first use).
  static IRemoteConfigService& service();
  // Replaces the service for the rest of this run.
  static void Install(std::unique_ptr<IRemoteConfigService> replacement);
};
