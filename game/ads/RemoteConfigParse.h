#pragma once
// The remote configuration as values: the response body read into a JSON
// object, and that object (over the registered defaults) read into the
// fields the game uses. Pure functions, so any body can be tried on them.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RemoteConfigValues {
  bool ads_enabled = false;
  bool cp_enabled = false;
  float cp_prob = 0.1f;
  float ad_timer = 120;
  int base_reward = 0;
  int bonus_reward = 0;

  bool operator==(const RemoteConfigValues&) const = default;
};

// The defaults registered with the service; the rewards have none, so a
// server that leaves them out keeps the hub's own.
nlohmann::json RemoteConfigDefaults();

// The object a response body holds; nothing when it is no JSON, or JSON but
// no object.
std::optional<nlohmann::json> ParseRemoteConfigBody(std::string_view body);

// What one key reads as: the server's value, else its default (null when
// neither), and whether the server sent it.
struct RemoteConfigEntry {
  const nlohmann::json* value = nullptr;
  bool sent = false;
};
using RemoteConfigLookup = std::function<RemoteConfigEntry(const char* key)>;

// `current` with every key the lookup gives, when it has the right type
// (true or false; numbers finite and within [0, the field's largest]);
// anything else keeps the field. `warnings` gets one line per key that the
// server left out and one per value kept.
RemoteConfigValues ReadRemoteConfigValues(const RemoteConfigLookup& lookup, RemoteConfigValues current,
                                          std::vector<std::string>& warnings);

// One response body the whole way: parsed and, when it is an object, read
// over `defaults` into `current`.
struct RemoteConfigParse {
  bool object = false;  // false: the fetch fails and nothing changes
  nlohmann::json fetched = nlohmann::json::object();
  RemoteConfigValues values;
  std::vector<std::string> warnings;
};
RemoteConfigParse ParseRemoteConfig(std::string_view body, const nlohmann::json& defaults,
                                    const RemoteConfigValues& current);
