#pragma once
// How the device's screen compares with the 1334 x 750 layout the scenes were
// made for. Initialize() is called once per run by the game hub; the values
// of an earlier run are forgotten when a new one starts.
#include <map>
#include <string>
#include <vector>

class Ratios {
 public:
  static constexpr float editorX = 1334;
  static constexpr float editorY = 750;

  // A screen resolution in pixels.
  struct MScreen {
    int height = 0;
    int width = 0;
    std::string ToString() const;
  };

  // screen height / editorY, screen width / editorX, screen width / height.
  static void Initialize();
  static float ratioY();
  static float ratioX();
  static float Ratio();
  // The larger of ratioY and ratioX (ratioX when they are equal).
  static float BiggestRatio();

  // Common resolutions, and phone and tablet models mapped to them. Kept for
  // reference; nothing chooses a layout from them.
  static const std::vector<MScreen>& Screens();
  static const std::map<std::string, MScreen>& iOS();
  static const std::map<std::string, MScreen>& Android();
};
