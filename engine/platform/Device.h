#pragma once
// The device the game runs on: where it may keep files, the language the
// player set, the screen, the browser and the vibration motor. The app fills
// in overrides from the command line before start.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Device {
 public:
  // The persistent data folder: the override, else SDL's per-user folder for
  // Lumora/Sunvale. Created on first use; no trailing separator. Empty (logged)
  // when no folder can be had.
  static const std::string& dataFolder();
  static void SetDataFolder(std::string path);

  // The device locale as a tag such as "es-MX" or "fa": the override, else the
  // first preferred locale the system reports, else "en".
  static const std::string& locale();
  static void SetLocale(std::string tag);
  // "es_MX" and "es-mx" become "es-MX"; empty for text that is no tag.
  static std::string NormalizeLocaleTag(std::string_view text);

  // Never dim or lock the screen while the game runs (or allow it again).
  static void KeepScreenOn(bool on);
  static bool screenKeptOn();

  // Opens a web address in the browser. Only http and https addresses are
  // accepted; anything else is refused with a warning and gives false. In
  // headless runs the address is recorded (openedURLs) instead of launched.
  static bool OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();

  // Shakes the device for `milliseconds` (the phone's vibration motor, or a
  // haptic device SDL finds). A length that is not above zero is refused with
  // a warning and gives false; so does a device with nothing to shake (logged
  // once). In headless runs the length is recorded (vibrations) instead.
  static bool Vibrate(int milliseconds);
  static const std::vector<int>& vibrations();

  // Forgets overrides and cached answers (tests).
  static void Reset();
};

}  // namespace engine
