/*
 * Finds a sound file's rate, channels and exact frame count, choosing the format by its first
 * bytes and not by its extension. ReadSoundFileInfo reads the whole file into memory, then lets
 * SDL load a WAV or reads the page headers of an Ogg without decoding its audio. Failures come
 * back as an info with `ok` false and a reason, which AudioClip logs.
 */
#include "engine/audio/SoundFileInfo.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// The top byte is widened to unsigned first, as shifting a value of 128 or more by 24 would not
// fit a signed int.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int64_t Le64(const uint8_t* p) { return static_cast<int64_t>(Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32)); }

SoundFileInfo Fail(std::string why) {
  SoundFileInfo info;
  info.error = std::move(why);
  return info;
}

bool ReadAll(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  Sint64 size = SDL_RWsize(rw);
  if (size < 0) {
    SDL_RWclose(rw);
    error = "cannot tell the file size";
    return false;
  }
  out.resize(static_cast<size_t>(size));
  // An empty file skips the read and counts as success, so the caller can report it as empty.
  size_t got = size > 0 ? SDL_RWread(rw, out.data(), 1, out.size()) : 0;
  SDL_RWclose(rw);
  if (got != out.size()) {
    error = "short read";
    return false;
  }
  return true;
}

SoundFileInfo WavInfo(const std::string& path) {
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length)) return Fail(SDL_GetError());
  // Only the byte count is needed, so the samples are freed at once.
  SDL_FreeWAV(buffer);
  const int frameBytes = wavFormat.channels * (SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
  if (wavFormat.freq <= 0 || frameBytes <= 0) return Fail("bad WAV format");
  SoundFileInfo info;
  info.ok = true;
  info.rate = wavFormat.freq;
  info.channels = wavFormat.channels;
  // 176400 bytes of 16-bit stereo, 4 bytes a frame, are 44100 frames.
  info.frames = length / static_cast<Uint32>(frameBytes);
  return info;
}

// One Ogg page header at `p`: 27 fixed bytes, then the segment table.
struct OggPage {
  int64_t granule = 0;
  uint32_t serial = 0;
  size_t headerSize = 0;
  size_t bodySize = 0;
};

// True only when the whole page, body included, lies within the data, so callers may read up to
// `bodySize` bytes after the header.
bool ParsePage(const std::vector<uint8_t>& d, size_t at, OggPage& page) {
  if (at + 27 > d.size() || std::memcmp(&d[at], "OggS", 4) != 0 || d[at + 4] != 0) return false;
  page.granule = Le64(&d[at + 6]);
  page.serial = Le32(&d[at + 14]);
  const size_t segments = d[at + 26];
  if (at + 27 + segments > d.size()) return false;
  page.bodySize = 0;
  // The body size is the sum of the segment table: entries 255, 255 and 10 give 520 bytes after a
  // header of 30.
  for (size_t i = 0; i < segments; ++i) page.bodySize += d[at + 27 + i];
  page.headerSize = 27 + segments;
  return at + page.headerSize + page.bodySize <= d.size();
}

SoundFileInfo OggInfo(const std::vector<uint8_t>& d) {
  OggPage first;
  if (!ParsePage(d, 0, first)) return Fail("broken Ogg page");
  const uint8_t* packet = &d[first.headerSize];
  SoundFileInfo info;
  int64_t skip = 0;
  // The size check comes first, so the fixed offsets read below stay inside the first page.
  if (first.bodySize >= 30 && packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
    info.channels = packet[11];
    info.rate = static_cast<int>(Le32(packet + 12));
  } else if (first.bodySize >= 19 && std::memcmp(packet, "OpusHead", 8) == 0) {
    // Opus always decodes at 48 kHz; the first `pre-skip` samples are priming.
    info.channels = packet[9];
    info.rate = 48000;
    skip = Le16(packet + 10);
  } else {
    return Fail("not Ogg Vorbis or Opus");
  }
  // A rate too large for int turns negative in the cast and is rejected here too.
  if (info.rate <= 0 || info.channels <= 0) return Fail("bad Ogg stream header");

  // The last complete page of the stream carries the total sample count.
  int64_t last = -1;
  // Searches backwards from the last place a 27-byte header could fit. A cut-off final page fails
  // ParsePage, so the page before it is used. Pages of another stream are passed over, as are
  // those with granule -1, on which no packet ends.
  for (size_t at = d.size() >= 27 ? d.size() - 27 : 0;; --at) {
    OggPage page;
    if (d[at] == 'O' && ParsePage(d, at, page) && page.serial == first.serial && page.granule >= 0) {
      last = page.granule;
      break;
    }
    if (at == 0) break;
  }
  // Also catches `last` still at -1, when no page qualified.
  if (last < skip) return Fail("Ogg stream has no audio");
  // An Opus stream ending at 48312 with a pre-skip of 312 has 48000 frames, one second.
  info.frames = last - skip;
  info.ok = true;
  return info;
}

}  // namespace

SoundFileInfo ReadSoundFileInfo(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadAll(path, bytes, error)) return Fail(error);
  // The "WAVE" tag sits at byte 8, after "RIFF" and a size field, hence the minimum of 12 bytes.
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
    return WavInfo(path);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return OggInfo(bytes);
  return Fail(bytes.empty() ? "empty file" : "not a WAV or Ogg file");
}

}  // namespace engine
