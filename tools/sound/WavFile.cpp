/*
 * Assembles a 44-byte header and interleaved 16-bit samples in memory, low byte first whatever the
 * host's byte order, then writes everything to disk in one call.
 */
#include "tools/sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace soundtool {
namespace {

void Put16(std::vector<char>& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void Put32(std::vector<char>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Clamping first keeps the result within 16 bits, since louder values would not fit the cast. -1
// becomes -32767, so the scale is symmetric.
int16_t ToPcm(double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); }

}  // namespace

void WriteWav(const std::string& path, const Stereo& sound, int sampleRate) {
  const uint32_t frames = static_cast<uint32_t>(sound.frames());
  const uint32_t dataBytes = frames * 4;
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 2);  // stereo
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate) * 4);
  Put16(out, 4);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  // The left channel's length sets the count, so the right must be at least as long.
  for (uint32_t i = 0; i < frames; ++i) {
    Put16(out, static_cast<uint16_t>(ToPcm(sound.left[i])));
    Put16(out, static_cast<uint16_t>(ToPcm(sound.right[i])));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("cannot write " + path);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace soundtool
