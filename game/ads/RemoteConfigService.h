#pragma once
// The remote configuration service as the game sees it: defaults registered
// first, a fetch that ends later (on the main thread), what the last fetch
// did, activation of the fetched values, and values by key (the activated
// value, else the default, else nothing).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

enum class FetchOutcome { Canceled, Faulted, Completed };
enum class LastFetchStatus { NoFetchYet, Pending, Success, Failure };
enum class FetchFailureReason { None, Error, Throttled };

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  std::string throttledEndTime;  // when a throttled fetch may be tried again, as text
  double fetchTime = 0;          // run time (seconds) of the last successful fetch
};

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  // False when the service is switched off (no address): nothing is fetched.
  virtual bool available() const = 0;
  virtual void SetDefaults(const nlohmann::json& defaults) = 0;
  // Asks the server, never a cache older than `cacheExpirationSeconds`;
  // `done` runs on the main thread when the fetch has ended, never inside.
  virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) = 0;
  virtual const RemoteConfigInfo& info() const = 0;
  virtual void Activate() = 0;
  // The activated value of `key`, else its default; null when neither exists.
  virtual const nlohmann::json* Value(std::string_view key) const = 0;
  // Whether the activated values hold `key` (else Value is the default).
  virtual bool HasActivated(std::string_view key) const = 0;
};
