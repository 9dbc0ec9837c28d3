/*
 * Hands the clip to the player of its category, then overrides that sound's volume and pitch with
 * random draws.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/services/ManagerSound.h"

ManagerSound::Sound ManagerSound::Setup::Play() const {
  Sound sound;
  switch (type) {
    case Type::Effect: sound = PlayEffect(clip); break;
    case Type::Narration: sound = PlayNarration(clip); break;
    case Type::Background: sound = PlayBackground(clip); break;
  }
  // Empty when, say, no loaded narration has the clip's name.
  if (!sound || !sound->source) return sound;
  sound->source->volume = engine::Random::Range(volumeRange.x, volumeRange.y);
  sound->source->pitch = engine::Random::Range(pitchRange.x, pitchRange.y);
  return sound;
}
