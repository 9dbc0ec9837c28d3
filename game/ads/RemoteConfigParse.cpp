/*
 * Turns a response body into typed values in two steps: the text becomes a JSON object, then a
 * Reader takes each known key through a lookup and writes it over the current values. The lookup
 * hides where a value comes from, so the same checks cover server values and defaults. A bad value
 * costs only its own field and a warning, while a body that is no object changes nothing.
 */
#include "game/ads/RemoteConfigParse.h"

#include <cmath>
#include <limits>

namespace {

// Borrows the lookup and the warning list by reference, so it must not outlive the call that made
// it.
struct Reader {
  const RemoteConfigLookup& lookup;
  std::vector<std::string>& warnings;

  void Keep(const char* key, const char* what) {
    warnings.push_back(std::string("RemoteConfig: \"") + key + "\" " + what + "; keeping the current value");
  }

  // The value of `key`, noting when the server had none.
  const nlohmann::json* Find(const char* key) {
    // A key the server left out still returns its default, which then overwrites the current
    // field. Only a key with no default either, such as the rewards, gives null and leaves the
    // field alone.
    const RemoteConfigEntry e = lookup(key);
    if (!e.sent) warnings.push_back(std::string("RemoteConfig: the server has no \"") + key + "\"; the default stays");
    return e.value;
  }

  void Bool(const char* key, bool& field) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Keep(key, "is not true or false");
    field = v->get<bool>();
  }

  // Numbers must be finite and within [0, max]; anything else keeps the field.
  bool Number(const char* key, double max, double& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return false;
    if (!v->is_number()) return Keep(key, "is not a number"), false;
    const double d = v->get<double>();
    // The finite test is needed because NaN would pass both comparisons.
    if (!std::isfinite(d) || d < 0 || d > max) return Keep(key, "is out of range"), false;
    out = d;
    return true;
  }

  void Float(const char* key, float& field) {
    double d;
    // The upper limit keeps the narrowing cast within float's range; `d` is set only when Number
    // returns true.
    if (Number(key, std::numeric_limits<float>::max(), d)) field = static_cast<float>(d);
  }

  void Reward(const char* key, int& field) {
    double d;
    // The fraction is dropped, not rounded: 99.9 becomes 99. The limit keeps the cast to int
    // defined.
    if (Number(key, std::numeric_limits<int>::max(), d)) field = static_cast<int>(std::trunc(d));
  }
};

}  // namespace

nlohmann::json RemoteConfigDefaults() {
  return {{"ads_enabled", false}, {"cp_enabled", false}, {"cp_prob", 0.1}, {"ad_timer", 120}};
}

std::optional<nlohmann::json> ParseRemoteConfigBody(std::string_view body) {
  // With exceptions turned off, broken text gives a discarded value, which fails the object test
  // like an array or a bare number does.
  nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

// `current` is a copy, so the caller's values change only if it stores the result.
RemoteConfigValues ReadRemoteConfigValues(const RemoteConfigLookup& lookup, RemoteConfigValues current,
                                          std::vector<std::string>& warnings) {
  Reader r{lookup, warnings};
  r.Bool("ads_enabled", current.ads_enabled);
  r.Bool("cp_enabled", current.cp_enabled);
  r.Float("ad_timer", current.ad_timer);
  r.Float("cp_prob", current.cp_prob);
  r.Reward("base_reward", current.base_reward);
  r.Reward("bonus_reward", current.bonus_reward);
  return current;
}

RemoteConfigParse ParseRemoteConfig(std::string_view body, const nlohmann::json& defaults,
                                    const RemoteConfigValues& current) {
  RemoteConfigParse result;
  result.values = current;
  std::optional<nlohmann::json> fetched = ParseRemoteConfigBody(body);
  if (!fetched) return result;
  result.object = true;
  result.fetched = std::move(*fetched);
  // Bound after the move, so the lookup reads the object that result owns. Entries point into it
  // or into `defaults`, and both outlast the read below.
  const nlohmann::json& server = result.fetched;
  const auto lookup = [&server, &defaults](const char* key) {
    // Presence decides, not type: a key sent with the wrong type hides its default, so the field
    // keeps its current value.
    if (auto it = server.find(key); it != server.end()) return RemoteConfigEntry{&*it, true};
    if (defaults.is_object())
      if (auto it = defaults.find(key); it != defaults.end()) return RemoteConfigEntry{&*it, false};
    return RemoteConfigEntry{nullptr, false};
  };
  result.values = ReadRemoteConfigValues(lookup, current, result.warnings);
  return result;
}
