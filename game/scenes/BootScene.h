#pragma once

namespace scenes {
inline constexpr const char* kBootScene = "Boot";
// The start-up scene: the game hub Main with the stars counter, the fader,
// the wallet and the splash.
void RegisterBootScene();
}  // namespace scenes
