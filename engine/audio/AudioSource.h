#pragma once
// Plays one clip at a time on its object. Settings are plain fields: `volume`
// and `mute` apply while playing (from the next frame end at the latest),
// `pitch` too (it is the playback rate: a 2 s clip at pitch 2 lasts 1 s).
// `clip` and `loop` are taken when Play starts.
//
// A source stops when it is disabled, its object deactivated, or destroyed.
// Playing needs an active, enabled source. Copies (Instantiate) copy the
// settings, not the playback.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

struct SourceVoice;

class AudioSource : public Component {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback rate, 0.01..8
  bool mute = false;
  bool playOnAwake = false;  // play whenever the source becomes active and enabled

  // Starts `clip` from the beginning (restarting it when already playing).
  // Without a clip, or with a clip of length 0, nothing plays.
  void Play();
  void Stop();
  void Pause();    // holds the position; isPlaying() turns false
  void UnPause();  // goes on from where Pause held it
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Position in the playing clip in seconds (within the clip while looping).
  double time() const { return position_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct AudioDeviceFrame;
  enum class State { Stopped, Playing, Paused };

  float Rate() const;
  void Advance(double seconds);  // start of each frame
  void Sync();                   // end of each frame, real device only
  void StartVoice(double at);
  void Finish();

  State state_ = State::Stopped;
  std::shared_ptr<AudioClip> playing_;
  bool playingLoop_ = false;
  double position_ = 0;
  long long startFrame_ = -1;
  std::unique_ptr<SourceVoice> voice_;  // real device only
};

}  // namespace engine
