/*
 * Passes one of two clips to ManagerSound, which plays it as an effect, narration or background.
 * Both clips share the one `type`.
 */
#include "game/services/AnimationSoundEvent.h"

#include "game/services/ManagerSound.h"

void AnimationSoundEvent::PlaySound() { Play(sound); }

void AnimationSoundEvent::PlaySound2() { Play(sound2); }

void AnimationSoundEvent::Play(const std::shared_ptr<engine::AudioClip>& clip) const {
  switch (type) {
    case Type::Effect: ManagerSound::PlayEffect(clip); break;
    case Type::Narration: ManagerSound::PlayNarration(clip); break;
    case Type::Background: ManagerSound::PlayBackground(clip); break;
  }
}
