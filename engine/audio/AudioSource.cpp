#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/MixerChannels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame sums such as 30 * (1/60) land a hair either side of the exact value.
constexpr double kEndSlack = 1e-9;

int PitchKey(float rate) { return static_cast<int>(std::lround(rate * 100.0f)); }

}  // namespace

// The mixer channel behind a playing source. After a pitch change mid-sound
// the rest of the clip plays from a view into the resampled copy; a looping
// source then goes back to the whole copy.
struct SourceVoice {
  MixerVoice voice;
  MixerChannels::View tail;
  int pitchKey = 0;
  bool pending = false;  // start at the end of this frame
  bool loopAfterTail = false;
};

AudioSource::AudioSource() : voice_(std::make_unique<SourceVoice>()) {}

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      pitch(other.pitch),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      voice_(std::make_unique<SourceVoice>()) {}

AudioSource::~AudioSource() {
  if (state_ != State::Stopped) Stop();
}

float AudioSource::Rate() const { return std::clamp(pitch, 0.01f, 8.0f); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource: cannot play on '" + (attached() ? name() : std::string("?")) +
                 "' while it is inactive or disabled");
    return;
  }
  Stop();
  if (!clip || clip->length() <= 0) return;
  playing_ = clip;
  playingLoop_ = loop;
  position_ = 0;
  state_ = State::Playing;
  startFrame_ = Time::frameCount;
  AudioDevice::Track(*this);
  if (!AudioDevice::silent()) voice_->pending = true;
}

void AudioSource::Stop() {
  MixerChannels::Halt(voice_->voice);
  voice_->tail.reset();
  voice_->pending = false;
  voice_->loopAfterTail = false;
  const bool wasTracked = state_ != State::Stopped;
  state_ = State::Stopped;
  position_ = 0;
  playing_.reset();
  if (wasTracked) AudioDevice::Untrack(*this);
}

void AudioSource::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Finish() { Stop(); }

void AudioSource::Advance(double seconds) {
  if (state_ != State::Playing || !playing_) return;
  // Started earlier in this frame (say by a tap handled before this hook): it
  // has not played yet.
  if (startFrame_ == Time::frameCount) return;
  const double length = playing_->length();
  position_ += seconds * Rate();

  if (AudioDevice::silent()) {
    if (position_ + kEndSlack < length) return;
    if (!playingLoop_) return Finish();
    position_ = std::fmod(position_, length);
    if (position_ + kEndSlack >= length) position_ = 0;
    return;
  }

  // Real device: the mixer says when the sound is over; the clock only keeps
  // time() moving between frames.
  position_ = playingLoop_ ? std::fmod(position_, length) : std::min(position_, length);
  SourceVoice& v = *voice_;
  if (v.pending || MixerChannels::Playing(v.voice)) return;
  if (v.loopAfterTail) {
    v.tail.reset();
    v.loopAfterTail = false;
    position_ = 0;
    StartVoice(0);
    return;
  }
  Finish();
}

void AudioSource::StartVoice(double at) {
  SourceVoice& v = *voice_;
  MixerChannels::Halt(v.voice);
  v.tail.reset();
  v.pending = false;
  v.loopAfterTail = false;
  v.pitchKey = PitchKey(Rate());
  // Long sounds at their own pitch (music) stream from their file while the
  // stream is free, rather than being decoded whole.
  if (playing_ && playing_->length() >= AudioClip::kStreamedSeconds && v.pitchKey == PitchKey(1.0f)) {
    v.voice = MixerChannels::Stream(playing_->path(), playingLoop_, at);
    if (v.voice.ticket != 0) return;
  }
  Mix_Chunk* chunk = playing_ ? playing_->Chunk(Rate()) : nullptr;
  if (!chunk) return;  // nothing to hear; Advance ends the source
  const long long frames = MixerChannels::Frames(chunk);
  const double length = playing_->length();
  const long long offset =
      length > 0 ? static_cast<long long>(std::floor(at / length * static_cast<double>(frames))) : 0;
  if (offset > 0) {
    v.tail = MixerChannels::Tail(chunk, offset);
    if (!v.tail) {
      if (!playingLoop_) return;  // already at the very end
    } else {
      v.voice = MixerChannels::Start(v.tail.get(), false);
      v.loopAfterTail = playingLoop_;
      return;
    }
  }
  v.voice = MixerChannels::Start(chunk, playingLoop_);
}

void AudioSource::Sync() {
  if (state_ == State::Stopped) return;
  SourceVoice& v = *voice_;
  if (v.pending || (state_ == State::Playing && PitchKey(Rate()) != v.pitchKey)) StartVoice(position_);
  const float level = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * std::clamp(AudioListener::volume, 0.0f, 1.0f);
  MixerChannels::SetVolume(v.voice, level);
  MixerChannels::SetPaused(v.voice, state_ == State::Paused || AudioListener::pause);
}

}  // namespace engine
