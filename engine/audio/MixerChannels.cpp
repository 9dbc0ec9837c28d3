/*
 * Wraps SDL_mixer behind one process-wide state and hands out voices, each a channel number paired
 * with a ticket. Open has to succeed before Start or Stream can return a usable voice; until then
 * they return an empty one. Each later call on a voice first compares its ticket with the last one
 * stamped on that channel, so a voice whose channel has gone to another sound is ignored. The
 * music stream follows the same scheme under a channel number of its own.
 */
#include "engine/audio/MixerChannels.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
// The channel number of the stream's voices.
constexpr int kStream = -2;

struct MixerState {
  bool open = false;
  bool initedAudio = false;  // we started SDL's audio subsystem, so we stop it
  int frameBytes = 4;
  std::vector<uint64_t> tickets;  // last ticket handed out per channel
  uint64_t nextTicket = 1;
  Mix_Music* music = nullptr;  // what the stream plays
  uint64_t streamTicket = 0;
};

MixerState& M() {
  static MixerState m;
  return m;
}

// A default voice fails here because its channel is -1. The stream also needs a nonzero ticket,
// since a streamTicket of 0 means that nothing holds it.
bool Ours(const MixerVoice& v) {
  auto& m = M();
  if (v.channel == kStream) return m.open && v.ticket != 0 && m.streamTicket == v.ticket;
  return m.open && v.channel >= 0 && v.channel < static_cast<int>(m.tickets.size()) &&
         m.tickets[static_cast<size_t>(v.channel)] == v.ticket;
}

// Halts before freeing, and clears the ticket so that the voice which held the stream no longer
// passes Ours.
void EndStream() {
  auto& m = M();
  if (m.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(m.music);
  }
  m.music = nullptr;
  m.streamTicket = 0;
}

}  // namespace

bool MixerChannels::Open(std::string& error) {
  auto& m = M();
  if (m.open) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    m.initedAudio = true;
  }
  Mix_Init(MIX_INIT_OGG);
  // On failure everything begun so far is undone, but the audio subsystem is shut down only if
  // this call started it.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    if (m.initedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m.initedAudio = false;
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  // Two bytes per sample for the 16-bit format; the channel count is read back from the device.
  // Stereo gives 2 * 2 = 4.
  m.frameBytes = std::max(1, channels) * 2;
  m.tickets.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
  m.open = true;
  return true;
}

// nextTicket is not reset, so a voice from before Close cannot match a channel after a new Open.
void MixerChannels::Close() {
  auto& m = M();
  if (!m.open) return;
  EndStream();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  if (m.initedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m.initedAudio = false;
  m.tickets.clear();
  m.open = false;
}

bool MixerChannels::isOpen() { return M().open; }

int MixerChannels::frameBytes() { return M().frameBytes; }

MixerVoice MixerChannels::Start(Mix_Chunk* chunk, bool loop) {
  auto& m = M();
  if (!m.open || !chunk) return {};
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // Grows by 16 up to the cap: 32 becomes 48, and 240 becomes 256. The ticket list follows the
  // count the mixer reports, so it stays as long as the channel list.
  if (channel < 0 && static_cast<int>(m.tickets.size()) < kMaxChannels) {
    const int more = std::min(kMaxChannels, static_cast<int>(m.tickets.size()) + 16);
    m.tickets.resize(static_cast<size_t>(Mix_AllocateChannels(more)), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || channel >= static_cast<int>(m.tickets.size())) return {};
  MixerVoice v{channel, m.nextTicket++};
  m.tickets[static_cast<size_t>(channel)] = v.ticket;
  return v;
}

bool MixerChannels::streamFree() {
  auto& m = M();
  // A stream that has run out counts as free although its music is still loaded; the next Stream,
  // Halt of its voice or Close frees it.
  return m.open && (m.streamTicket == 0 || Mix_PlayingMusic() == 0);
}

MixerVoice MixerChannels::Stream(const std::string& path, bool loop, double atSeconds) {
  auto& m = M();
  if (!streamFree() || path.empty()) return {};
  EndStream();
  m.music = Mix_LoadMUS(path.c_str());
  if (!m.music) return {};
  // Music takes the number of plays, so 1 plays once, whereas Mix_PlayChannel takes the number of
  // repeats and needs 0 for that.
  if (Mix_PlayMusic(m.music, loop ? -1 : 1) != 0) {
    EndStream();
    return {};
  }
  if (atSeconds > 0) Mix_SetMusicPosition(atSeconds);
  m.streamTicket = m.nextTicket++;
  return {kStream, m.streamTicket};
}

bool MixerChannels::Playing(const MixerVoice& v) {
  if (!Ours(v)) return false;
  // A paused stream still counts as playing, as a paused channel does.
  return v.channel == kStream ? Mix_PlayingMusic() != 0 : Mix_Playing(v.channel) != 0;
}

void MixerChannels::Halt(MixerVoice& v) {
  if (Ours(v)) {
    if (v.channel == kStream)
      EndStream();
    else
      Mix_HaltChannel(v.channel);
  }
  // Cleared even when the channel has moved on, so the caller is left with an empty voice either
  // way.
  v = {};
}

void MixerChannels::SetVolume(const MixerVoice& v, float volume) {
  if (!Ours(v)) return;
  // Maps 0..1 to the mixer's 0..128: 0.3 gives 38.4, rounded to 38.
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (v.channel == kStream)
    Mix_VolumeMusic(level);
  else
    Mix_Volume(v.channel, level);
}

void MixerChannels::SetPaused(const MixerVoice& v, bool paused) {
  if (!Ours(v)) return;
  const bool stream = v.channel == kStream;
  const bool now = stream ? Mix_PausedMusic() != 0 : Mix_Paused(v.channel) != 0;
  if (paused && !now) stream ? Mix_PauseMusic() : Mix_Pause(v.channel);
  if (!paused && now) stream ? Mix_ResumeMusic() : Mix_Resume(v.channel);
}

void MixerChannels::ViewFree::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

MixerChannels::View MixerChannels::Tail(Mix_Chunk* chunk, long long offsetFrames) {
  const long long frames = Frames(chunk);
  if (!M().open || offsetFrames <= 0 || offsetFrames >= frames) return nullptr;
  // Works in whole frames so the channels stay in step: frame 100 at 4 bytes starts at byte 400.
  // The view points into the chunk's own buffer, so that chunk must outlive it.
  const Uint32 offset = static_cast<Uint32>(offsetFrames) * static_cast<Uint32>(M().frameBytes);
  return View(Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset));
}

long long MixerChannels::Frames(const Mix_Chunk* chunk) { return chunk ? chunk->alen / M().frameBytes : 0; }

}  // namespace engine
