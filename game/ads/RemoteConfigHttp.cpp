/*
 * Sends one request per Fetch and keeps its answer apart from the values being read: a good body
 * lands in fetched_, and Value sees it only after Activate has copied it to active_. info_ turns
 * Pending as the request goes out and is settled before the caller's callback runs, so the
 * callback can read the failure reason there. A failed answer leaves both fetched_ and active_ as
 * they were.
 */
#include "game/ads/RemoteConfigHttp.h"

#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Http.h"
#include "game/ads/RemoteConfigParse.h"

namespace {

// "Retry-After" is seconds or an HTTP date; seconds become a run time.
std::string ThrottledUntil(const std::string* retryAfter) {
  if (!retryAfter || retryAfter->empty()) return "an unknown time";
  char* end = nullptr;
  const double seconds = std::strtod(retryAfter->c_str(), &end);
  // Only text that is a number to its last character counts as seconds: "120" at run time 30 gives
  // "150.0 s". A date stops the conversion early and is returned as it came.
  if (end && *end == '\0' && seconds >= 0) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f s", engine::Time::realtimeAsDouble + seconds);
    return text;
  }
  return *retryAfter;
}

}  // namespace

RemoteConfigHttp::RemoteConfigHttp(std::string url, double timeoutSeconds)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

void RemoteConfigHttp::Fetch(double /*cacheExpirationSeconds: nothing is cached here*/,
                             std::function<void(FetchOutcome)> done) {
  info_.lastFetchStatus = LastFetchStatus::Pending;
  engine::HttpRequest request;
  request.url = url_;
  request.timeoutSeconds = timeoutSeconds_;
  request.maxBytes = kMaxBytes;
  request.headers = {{"Accept", "application/json"}, {"Cache-Control", "no-cache"}};
  // The service is owned by RemoteConfig's per-run state; a lifetime flag
  // tells the answer whether it is still there.
  std::weak_ptr<int> alive = alive_;
  engine::Http::Send(std::move(request), [this, alive, done = std::move(done)](const engine::HttpResponse& r) {
    // The lambda holds a bare `this`, so this check must come before any member is touched. When
    // the service was replaced during the request, the answer is dropped and `done` is not called.
    if (alive.expired()) return;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    FetchOutcome outcome = FetchOutcome::Faulted;
    // Tested ahead of the general failure branch, which would otherwise report a 429 as a plain
    // Error.
    if (r.answered() && r.status == 429) {
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Throttled;
      info_.throttledEndTime = ThrottledUntil(r.Header("retry-after"));
    } else if (!r.success()) {
      engine::Log::Warning("RemoteConfig: " + url_ + ": " +
                           (r.answered() ? "status " + std::to_string(r.status) : r.error));
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Error;
    } else {
      std::optional<nlohmann::json> body = ParseRemoteConfigBody(r.body);
      if (!body) {
        engine::Log::Warning("RemoteConfig: " + url_ + " did not answer with a JSON object");
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
      } else {
        // The new object replaces the previous one whole, so a key the server no longer sends is
        // gone after the next Activate and falls back to its default.
        fetched_ = std::move(*body);
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = engine::Time::realtimeAsDouble;
        outcome = FetchOutcome::Completed;
      }
    }
    if (done) done(outcome);
  });
}

// The pointer leads into active_ or defaults_, so it must not be kept across Activate or
// SetDefaults. A key sent as JSON null yields a pointer to that null, not nullptr.
const nlohmann::json* RemoteConfigHttp::Value(std::string_view key) const {
  const std::string k(key);
  if (auto it = active_.find(k); it != active_.end()) return &*it;
  if (auto it = defaults_.find(k); it != defaults_.end()) return &*it;
  return nullptr;
}
