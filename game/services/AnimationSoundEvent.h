#pragma once
// Plays sounds from animation events on its object: the animator calls
// PlaySound or PlaySound2 by the event's name.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class AnimationSoundEvent : public engine::Component {
 public:
  // The same names and values as ManagerSound::Type.
  enum class Type { Effect = 0, Narration = 1, Background = 2 };

  std::shared_ptr<engine::AudioClip> sound;
  std::shared_ptr<engine::AudioClip> sound2;
  Type type = Type::Effect;

  void PlaySound();
  void PlaySound2();

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip) const;
};
