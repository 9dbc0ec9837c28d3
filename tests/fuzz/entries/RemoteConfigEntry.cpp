#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ads/RemoteConfigHttp.h"
#include "game/ads/RemoteConfigParse.h"
#include "tests/fuzz/FuzzEntries.h"

namespace fuzz {
namespace {

// Apart from every default, so a kept field and a taken one differ.
const RemoteConfigValues kCurrent{true, true, 0.75f, 33, 250, 1000};

bool Warned(const RemoteConfigParse& p, const std::string& key, const char* what) {
  const std::string line = "RemoteConfig: \"" + key + "\" " + std::string(what) + "; keeping the current value";
  return std::find(p.warnings.begin(), p.warnings.end(), line) != p.warnings.end();
}

// What a key must read as, given the value it was found with (server, else
// default, else none): a true-or-false takes a boolean, a number field a
// finite number in [0, max], and anything else keeps the current value with
// a warning.
std::string CheckField(const RemoteConfigParse& p, const nlohmann::json& defaults, const std::string& key, double got,
                       double current, double max, bool boolean, bool whole) {
  const nlohmann::json* v = nullptr;
  if (auto it = p.fetched.find(key); it != p.fetched.end())
    v = &*it;
  else if (auto d = defaults.find(key); d != defaults.end())
    v = &*d;
  if (!v) return got == current ? "" : "\"" + key + "\" changed with no value";
  if (boolean) {
    if (v->is_boolean()) return got == (v->get<bool>() ? 1 : 0) ? "" : "\"" + key + "\" is not the boolean sent";
    if (got != current) return "\"" + key + "\" of the wrong type did not keep its value";
    return Warned(p, key, "is not true or false") ? "" : "\"" + key + "\" kept with no warning";
  }
  if (!std::isfinite(got) || got < 0 || got > max) return "\"" + key + "\" is out of range";
  if (!v->is_number()) {
    if (got != current) return "\"" + key + "\" of the wrong type did not keep its value";
    return Warned(p, key, "is not a number") ? "" : "\"" + key + "\" kept with no warning";
  }
  const double d = v->get<double>();
  if (!std::isfinite(d) || d < 0 || d > max) {
    if (got != current) return "\"" + key + "\" out of range did not keep its value";
    return Warned(p, key, "is out of range") ? "" : "\"" + key + "\" kept with no warning";
  }
  const double want = whole ? std::trunc(d) : static_cast<double>(static_cast<float>(d));
  return got == want ? "" : "\"" + key + "\" is not the number sent";
}

}  // namespace

// Any response body either fails the fetch and changes nothing, or is an
// object whose every value lands in its field only with the right type and
// range (else the field keeps its value, with a warning); the same body
// always reads the same.
std::string RemoteConfigJson(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), std::min(size, RemoteConfigHttp::kMaxBytes));
  const nlohmann::json defaults = RemoteConfigDefaults();
  const RemoteConfigParse p = ParseRemoteConfig(body, defaults, kCurrent);
  const RemoteConfigParse again = ParseRemoteConfig(body, defaults, kCurrent);
  if (p.object != again.object || p.fetched != again.fetched || !(p.values == again.values) ||
      p.warnings != again.warnings)
    return "the same body reads differently twice";
  if (ParseRemoteConfigBody(body).has_value() != p.object) return "the service and the reader disagree on the body";
  if (nlohmann::json::parse(body, nullptr, false).is_object() != p.object)
    return p.object ? "a body that is no JSON object was taken" : "a JSON object was refused";
  if (!p.object) {
    if (!(p.values == kCurrent)) return "a body that is no object changed a value";
    return p.warnings.empty() ? "" : "a body that is no object gave warnings";
  }
  if (!p.fetched.is_object()) return "an accepted body is no object";
  if (p.warnings.size() > 12) return "more than two warnings per key";

  const RemoteConfigValues& v = p.values;
  const double floatMax = std::numeric_limits<float>::max(), intMax = std::numeric_limits<int>::max();
  struct Field {
    const char* key;
    double got, current, max;
    bool boolean, whole;
  };
  const Field fields[] = {
      {"ads_enabled", v.ads_enabled ? 1. : 0., kCurrent.ads_enabled ? 1. : 0., 1, true, false},
      {"cp_enabled", v.cp_enabled ? 1. : 0., kCurrent.cp_enabled ? 1. : 0., 1, true, false},
      {"cp_prob", v.cp_prob, kCurrent.cp_prob, floatMax, false, false},
      {"ad_timer", v.ad_timer, kCurrent.ad_timer, floatMax, false, false},
      {"base_reward", static_cast<double>(v.base_reward), static_cast<double>(kCurrent.base_reward), intMax, false,
       true},
      {"bonus_reward", static_cast<double>(v.bonus_reward), static_cast<double>(kCurrent.bonus_reward), intMax, false,
       true},
  };
  for (const Field& f : fields) {
    std::string problem = CheckField(p, defaults, f.key, f.got, f.current, f.max, f.boolean, f.whole);
    if (!problem.empty()) return problem;
    const bool sent = p.fetched.contains(f.key);
    const std::string missing = std::string("RemoteConfig: the server has no \"") + f.key + "\"; the default stays";
    if (sent == (std::find(p.warnings.begin(), p.warnings.end(), missing) != p.warnings.end()))
      return std::string("\"") + f.key + "\" is " + (sent ? "" : "not ") + "reported missing";
  }
  return {};
}

}  // namespace fuzz
