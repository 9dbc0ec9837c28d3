#pragma once
// The real device's side of playback: SDL_mixer channels. A source owns a
// channel only until the channel falls silent and the mixer hands it to
// another sound, so every start stamps the channel with a fresh ticket and a
// source checks its ticket before touching "its" channel.
//
// Beside the channels there is one stream, SDL_mixer's music: a sound played
// from its file as it goes, never decoded whole (a minute of decoded music is
// 10 MB). One sound at a time can have it.
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

struct MixerVoice {
  int channel = -1;
  uint64_t ticket = 0;
};

class MixerChannels {
 public:
  static bool Open(std::string& error);
  static void Close();
  static bool isOpen();
  static int frameBytes();  // bytes per sample frame of the device format

  // Starts `chunk` on a free channel, adding channels when all are busy.
  static MixerVoice Start(Mix_Chunk* chunk, bool loop);
  // Streams the sound file at `path` from `atSeconds`, if the stream is free
  // (no voice otherwise: decode it and Start it instead).
  static MixerVoice Stream(const std::string& path, bool loop, double atSeconds);
  static bool streamFree();
  // Still ours and sounding (a paused channel counts).
  static bool Playing(const MixerVoice& v);
  static void Halt(MixerVoice& v);
  static void SetVolume(const MixerVoice& v, float volume);
  static void SetPaused(const MixerVoice& v, bool paused);

  // A chunk over part of another's samples, from `offsetFrames` to the end; it
  // does not own the samples.
  struct ViewFree {
    void operator()(Mix_Chunk* c) const;
  };
  using View = std::unique_ptr<Mix_Chunk, ViewFree>;
  static View Tail(Mix_Chunk* chunk, long long offsetFrames);
  static long long Frames(const Mix_Chunk* chunk);
};

}  // namespace engine
