// Volumes of ManagerSound: the global one on top of one per category, each
// scaled by the maximum given at initialisation.
#include "engine/audio/AudioSource.h"
#include "game/services/ManagerSound.h"

// Values above 1 are read as percentages: 50 gives 0.5, and 1.5 gives 0.015.
float ManagerSound::ClampedVolume(float volume) {
  if (volume < 0) return 0;
  if (volume <= 1) return volume;
  if (volume < 100) return volume / 100;
  return 1;
}

void ManagerSound::SetGlobalVolume(float v) {
  VOLUME_GLOBAL() = ClampedVolume(MAX_GLOBAL() * v);
  UpdateMasterVolume();
}

void ManagerSound::SetBackgroundVolume(float v) {
  VOLUME_BACKGROUND() = ClampedVolume(MAX_BACKGROUND() * v);
  UpdateTypeVolume(BackgroundsL(), VOLUME_BACKGROUND());
}

void ManagerSound::SetEffectVolume(float v) {
  VOLUME_EFFECTS() = ClampedVolume(MAX_EFFECTS() * v);
  UpdateTypeVolume(EffectsL(), VOLUME_EFFECTS());
}

void ManagerSound::SetNarrationVolume(float v) {
  VOLUME_NARRATIONS() = ClampedVolume(MAX_NARRATIONS() * v);
  UpdateTypeVolume(NarrationsL(), VOLUME_NARRATIONS());
}

void ManagerSound::UpdateMasterVolume() {
  UpdateTypeVolume(BackgroundsL(), VOLUME_BACKGROUND());
  UpdateTypeVolume(EffectsL(), VOLUME_EFFECTS());
  UpdateTypeVolume(NarrationsL(), VOLUME_NARRATIONS());
}

void ManagerSound::UpdateTypeVolume(SoundList& list, float volume) {
  for (const Sound& sound : list)
    if (sound && sound->source) sound->source->volume = VOLUME_GLOBAL() * volume;
}

bool ManagerSound::Mute() {
  MUTED() = !MUTED();
  SetBackgroundVolume(MUTED() ? 0.0f : 1.0f);
  return MUTED();
}

bool ManagerSound::Muted() { return MUTED(); }
