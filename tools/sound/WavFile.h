#pragma once
// 16-bit PCM WAV output, the input oggenc takes.
#include <string>

#include "tools/sound/Render.h"

namespace soundtool {

// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::string& path, const Stereo& sound, int sampleRate);

}  // namespace soundtool
