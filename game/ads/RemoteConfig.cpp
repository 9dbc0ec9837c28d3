#include "game/ads/RemoteConfig.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Settings.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigHttp.h"
#include "game/ads/RemoteConfigParse.h"
#include "game/progress/Main.h"

namespace {

struct RunState {
  std::uint64_t run = 0;
  std::unique_ptr<IRemoteConfigService> service;
};

// The service belongs to one engine run, as the fetch does.
RunState& State() {
  static RunState state;
  const engine::Runtime* rt = engine::Runtime::TryCurrent();
  const std::uint64_t run = rt ? rt->id() : 0;
  if (!state.service || state.run != run) {
    state.run = run;
    state.service = std::make_unique<RemoteConfigHttp>(engine::Settings::String("remoteConfigUrl", ""),
                                                       engine::Settings::Number("remoteConfigTimeout", 10));
  }
  return state;
}

std::string Text(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
const char* Text(bool v) { return v ? "True" : "False"; }

}  // namespace

IRemoteConfigService& RemoteConfig::service() { return *State().service; }

void RemoteConfig::Install(std::unique_ptr<IRemoteConfigService> replacement) {
  if (replacement) State().service = std::move(replacement);
}

void RemoteConfig::Initialize() {
  engine::Log::Info("RemoteConfig Init start");
  ads_enabled = false;
  cp_enabled = false;
  cp_prob = 0.1f;
  ad_timer = 120;
  // The server may leave the rewards out: no default is registered for them
  // and the hub's own values stay.
  base_reward = Main::base_reward;
  bonus_reward = Main::bonus_reward;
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
  s.Fetch(0, [](FetchOutcome outcome) { FetchComplete(outcome); });
}

void RemoteConfig::FetchComplete(FetchOutcome outcome) {
  switch (outcome) {
    case FetchOutcome::Canceled: engine::Log::Warning("Fetch canceled."); break;
    case FetchOutcome::Faulted: engine::Log::Error("Fetch encountered an error."); break;
    case FetchOutcome::Completed: engine::Log::Info("Fetch completed successfully!"); break;
  }
  IRemoteConfigService& s = service();
  const RemoteConfigInfo& info = s.info();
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
  s.Activate();
  engine::Log::Info("Remote data loaded and ready (last fetch time " + Text(info.fetchTime) + " s).");
  const auto lookup = [&s](const char* key) { return RemoteConfigEntry{s.Value(key), s.HasActivated(key)}; };
  std::vector<std::string> warnings;
  const RemoteConfigValues read =
      ReadRemoteConfigValues(lookup, {ads_enabled, cp_enabled, cp_prob, ad_timer, base_reward, bonus_reward}, warnings);
  for (const std::string& w : warnings) engine::Log::Warning(w);
  ads_enabled = read.ads_enabled;
  cp_enabled = read.cp_enabled;
  cp_prob = read.cp_prob;
  ad_timer = read.ad_timer;
  base_reward = read.base_reward;
  bonus_reward = read.bonus_reward;
  engine::Log::Info(std::string("REMOTE ads_enabled: ") + Text(ads_enabled));
  engine::Log::Info(std::string("REMOTE: cp_enabled: ") + Text(cp_enabled));
  engine::Log::Info("REMOTE: ad_timer: " + Text(static_cast<double>(ad_timer)));
  engine::Log::Info("REMOTE: cp_prob: " + Text(static_cast<double>(cp_prob)));
  engine::Log::Info("REMOTE: base_reward: " + std::to_string(base_reward));
  engine::Log::Info("REMOTE: bonus_reward: " + std::to_string(bonus_reward));
  Main::ads_enabled = ads_enabled && Main::ads_enabled;
  if (AdsManager* ads = AdsManager::Instance())
    ads->OverrideInterstitialCooldown(ad_timer);
  else
    engine::Log::Warning("RemoteConfig: no ad manager to take ad_timer");
  Main::base_reward = base_reward;
  Main::bonus_reward = bonus_reward;
}
