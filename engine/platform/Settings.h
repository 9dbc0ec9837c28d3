#pragma once
// The game's settings: the shipped "data/settings.json" under the asset root,
// with the file the host hands in (--settings) laid over it, so a partial file
// changes only the keys it names. Keys are dotted paths into nested objects
// ("ads.interstitial.cooldown"). A value that is missing keeps the caller's
// default; one of the wrong type keeps it too, with a warning.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  // The file laid over the shipped one, handed in by whoever starts the
  // engine (App, TestHarness); empty or the shipped file itself: none.
  static void SetPath(std::string path);
  static const std::string& path();

  // The merged document, read again whenever a new run starts or the
  // settings path changes.
  static const nlohmann::json& All();
  // The value at a dotted key, or null when there is none.
  static const nlohmann::json* Find(std::string_view key);

  static bool Bool(std::string_view key, bool fallback);
  static double Number(std::string_view key, double fallback);
  static int Int(std::string_view key, int fallback);
  // A whole number from `least` to `most`, for a count or size whose type
  // would take a value outside them wrong (a negative byte limit read into a
  // size_t removes the limit).
  static int Int(std::string_view key, int fallback, int least, int most);
  static std::string String(std::string_view key, std::string fallback);

  // Objects merge key by key; anything else in `over` replaces `base`.
  static void MergeInto(nlohmann::json& base, const nlohmann::json& over);
  // Forgets what was read (tests that rewrite a settings file).
  static void Reload();
};

}  // namespace engine
