#pragma once
// Remote tuning values, fetched once per launch when the game hub wakes and
// handed to the ad manager (interstitial cooldown) and the hub (rewards and
// the ads switch). Nothing waits for the fetch: until it succeeds everything
// keeps its own value, and a failed, throttled or pending fetch changes
// nothing. The service is the HTTP one at the settings' "remoteConfigUrl"
// unless another is installed; an empty address switches it off.
#include <memory>

#include "game/ads/RemoteConfigService.h"

class RemoteConfig {
 public:
  // The values as last read (defaults until a fetch succeeds).
  static inline bool ads_enabled = false;
  static inline bool cp_enabled = false;
  static inline float cp_prob = 0.1f;
  static inline float ad_timer = 120;
  static inline int base_reward = 0;  // the hub's value when the server has none
  static inline int bonus_reward = 0;

  // Registers the defaults and starts the fetch.
  static void Initialize();
  static void FetchDataAsync();
  static void FetchComplete(FetchOutcome outcome);

  // The service of this run (created from the settings on first use).
  static IRemoteConfigService& service();
  // Replaces the service for the rest of this run.
  static void Install(std::unique_ptr<IRemoteConfigService> replacement);
};
