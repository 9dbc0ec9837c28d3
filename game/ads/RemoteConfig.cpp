/*
 * Keeps the remote tuning values of one engine run and carries them from the service to the game.
 * Initialize resets the values, registers the defaults and starts a fetch; FetchComplete later
 * activates the result, reads it over the current values, passes the cooldown to the ad manager
 * and raises OnApplied. The service, the values and the event live together in one per-run state
 * that the static methods share. A service must therefore be installed before Initialize to
 * receive the defaults and the fetch.
 */
#include "game/ads/RemoteConfig.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Settings.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigHttp.h"
#include "game/ads/RemoteConfigParse.h"

namespace {

// The service and the values belong to one engine run, as the fetch does.
struct RunState {
  // The address and timeout are read when the state is first used in a run, so changing those
  // settings afterwards does not affect this service.
  std::unique_ptr<IRemoteConfigService> service = std::make_unique<RemoteConfigHttp>(
      engine::Settings::String("remoteConfigUrl", ""), engine::Settings::Number("remoteConfigTimeout", 10));
  RemoteConfigValues values;
  engine::Event<> applied;
};

RunState& State() { return engine::Runtime::Current().Service<RunState>(); }

std::string Text(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
// An int would match both overloads equally well and fail to compile, which is why the rewards are
// logged through std::to_string.
const char* Text(bool v) { return v ? "True" : "False"; }

}  // namespace

bool& RemoteConfig::ads_enabled() { return State().values.ads_enabled; }
bool& RemoteConfig::cp_enabled() { return State().values.cp_enabled; }
float& RemoteConfig::cp_prob() { return State().values.cp_prob; }
float& RemoteConfig::ad_timer() { return State().values.ad_timer; }
int& RemoteConfig::base_reward() { return State().values.base_reward; }
int& RemoteConfig::bonus_reward() { return State().values.bonus_reward; }
engine::Event<>& RemoteConfig::OnApplied() { return State().applied; }

IRemoteConfigService& RemoteConfig::service() { return *State().service; }

void RemoteConfig::Install(std::unique_ptr<IRemoteConfigService> replacement) {
  // Null is ignored, so service() has an object to dereference. A replacement destroys the old
  // service, and references to it must not be kept.
  if (replacement) State().service = std::move(replacement);
}

void RemoteConfig::Initialize(int hubBaseReward, int hubBonusReward) {
  engine::Log::Info("RemoteConfig Init start");
  RemoteConfigValues& values = State().values;
  values = RemoteConfigValues{};
  // The server may leave the rewards out: no default is registered for them
  // and the hub's own values stay.
  values.base_reward = hubBaseReward;
  values.bonus_reward = hubBonusReward;
  service().SetDefaults(RemoteConfigDefaults());
  FetchDataAsync();
}

void RemoteConfig::FetchDataAsync() {
  IRemoteConfigService& s = service();
  if (!s.available()) {
    engine::Log::Info("RemoteConfig: no remoteConfigUrl set, remote settings are off");
    return;
  }
  engine::Log::Info("Fetching data...");
  // Captures nothing: FetchComplete looks up the service and the state again when it runs.
  s.Fetch(0, [](FetchOutcome outcome) { FetchComplete(outcome); });
}

void RemoteConfig::FetchComplete(FetchOutcome outcome) {
  // The outcome is only logged here; the service's own lastFetchStatus below decides whether
  // values are applied.
  switch (outcome) {
    case FetchOutcome::Canceled: engine::Log::Warning("Fetch canceled."); break;
    case FetchOutcome::Faulted: engine::Log::Error("Fetch encountered an error."); break;
    case FetchOutcome::Completed: engine::Log::Info("Fetch completed successfully!"); break;
  }
  IRemoteConfigService& s = service();
  const RemoteConfigInfo& info = s.info();
  // Every status but Success returns early, leaving the values and the ad cooldown alone and
  // OnApplied unraised.
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Pending: engine::Log::Info("Latest Fetch call still pending."); return;
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        engine::Log::Warning("Fetch throttled until " + info.throttledEndTime);
      else
        engine::Log::Error("Fetch failed for unknown reason");
      return;
    case LastFetchStatus::NoFetchYet: engine::Log::Error("Fetch failed for unknown reason"); return;
    case LastFetchStatus::Success: break;
  }
  // Has to come before the lookups, which ask the service for activated values.
  s.Activate();
  engine::Log::Info("Remote data loaded and ready (last fetch time " + Text(info.fetchTime) + " s).");
  const auto lookup = [&s](const char* key) { return RemoteConfigEntry{s.Value(key), s.HasActivated(key)}; };
  std::vector<std::string> warnings;
  RunState& state = State();
  // The current values go in as the fallback, so a reward the server leaves out keeps the number
  // the hub gave to Initialize.
  state.values = ReadRemoteConfigValues(lookup, state.values, warnings);
  for (const std::string& w : warnings) engine::Log::Warning(w);
  const RemoteConfigValues& v = state.values;
  engine::Log::Info(std::string("REMOTE ads_enabled: ") + Text(v.ads_enabled));
  engine::Log::Info(std::string("REMOTE: cp_enabled: ") + Text(v.cp_enabled));
  engine::Log::Info("REMOTE: ad_timer: " + Text(static_cast<double>(v.ad_timer)));
  engine::Log::Info("REMOTE: cp_prob: " + Text(static_cast<double>(v.cp_prob)));
  engine::Log::Info("REMOTE: base_reward: " + std::to_string(v.base_reward));
  engine::Log::Info("REMOTE: bonus_reward: " + std::to_string(v.bonus_reward));
  if (AdsManager* ads = AdsManager::Instance())
    ads->OverrideInterstitialCooldown(v.ad_timer);
  else
    engine::Log::Warning("RemoteConfig: no ad manager to take ad_timer");
  // Raised last so that listeners find the new values stored, and even when there is no ad
  // manager.
  state.applied.Raise();
}
