// Narrations of ManagerSound: one folder per language, "Narrations/<code>",
// holding the same clip names in every language.
#include "engine/audio/AudioClip.h"
#include "game/services/ManagerSound.h"

void ManagerSound::LoadNarrations() { LoadNarrations(LanguageProvider() ? LanguageProvider()() : std::string("en")); }

void ManagerSound::LoadNarrations(const std::string& languageCode) {
  Narrations() = engine::AudioClip::LoadFolder("Narrations/" + languageCode);
}

void ManagerSound::UnloadNarrations() {
  // Sounds still playing a narration keep their clip alive.
  for (const Clip& clip : Narrations())
    if (clip) engine::AudioClip::Unload(clip->assetName());
  Narrations().clear();
}

ManagerSound::Clip ManagerSound::FindNarration(const Clip& clip) {
  if (!clip) return nullptr;
  return FindNarration(clip->name());
}

ManagerSound::Clip ManagerSound::FindNarration(std::string_view clipName) {
  for (const Clip& narration : Narrations())
    if (narration && narration->name() == clipName) return narration;
  return nullptr;
}
