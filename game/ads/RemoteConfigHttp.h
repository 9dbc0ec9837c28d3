#pragma once
// The remote configuration service over HTTP: one GET of a JSON object such
// as {"ads_enabled": true, "ad_timer": 45, "base_reward": 99.9}.
//   2xx with a JSON object       -> completed, status Success
//   429 (Retry-After: seconds)   -> faulted, status Failure, reason Throttled
//   any other status, no answer,
//   or a body that is no object  -> faulted, status Failure, reason Error
// An empty address switches the service off.
#include <memory>
#include <string>

#include "game/ads/RemoteConfigService.h"

class RemoteConfigHttp final : public IRemoteConfigService {
 public:
  static constexpr std::size_t kMaxBytes = 64u << 10;

  explicit RemoteConfigHttp(std::string url, double timeoutSeconds = 10);

  bool available() const override { return !url_.empty(); }
  void SetDefaults(const nlohmann::json& defaults) override { defaults_ = defaults; }
  void Fetch(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) override;
  const RemoteConfigInfo& info() const override { return info_; }
  void Activate() override { active_ = fetched_; }
  const nlohmann::json* Value(std::string_view key) const override;
  bool HasActivated(std::string_view key) const override { return active_.contains(std::string(key)); }

 private:
  std::string url_;
  double timeoutSeconds_;
  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json fetched_ = nlohmann::json::object();
  nlohmann::json active_ = nlohmann::json::object();
  RemoteConfigInfo info_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // answers check it is still there
};
