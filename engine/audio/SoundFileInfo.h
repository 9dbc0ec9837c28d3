#pragma once
// Reads how long a sound file lasts without a mixer: WAV through SDL's own
// loader, Ogg (Vorbis or Opus) from its headers and the position stamped on
// its last page. Both give the exact number of sample frames, so the silent
// device times clips just as the real one plays them.
#include <string>

namespace engine {

struct SoundFileInfo {
  bool ok = false;
  std::string error;  // why not, when !ok
  int rate = 0;       // frames per second
  int channels = 0;
  long long frames = 0;
  double seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

// `path` is a full file path (SDL_RWFromFile, so it also reads packaged assets).
SoundFileInfo ReadSoundFileInfo(const std::string& path);

}  // namespace engine
