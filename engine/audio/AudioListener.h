#pragma once
// What the player hears overall: one volume on top of every source, and a
// pause for all of them (a mute button, the app going to the background).

namespace engine {

struct AudioListener {
  static inline float volume = 1;    // 0..1, applied to every source
  static inline bool pause = false;  // holds every source where it is
};

}  // namespace engine
