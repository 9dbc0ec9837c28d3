#pragma once
// The one way the game plays audio: background music, effects and narrations.
// A static service over state of the engine run: every sound is a copy of the
// model object `Source` that survives scene changes and removes itself when it
// ends or is stopped.
//
// Sounds are sorted twice. By category (background, effect, narration), which
// sets their volume and lets callers stop a whole category; and by channel
// (12 ordered queues), which decides whether a sound starts at once, waits for
// the sounds ahead of it, or first silences its channel.
//
// Narrations are asked for by a clip (or a clip name) and played from the
// loaded narrations of the user's language, matched by clip name.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/services/ManagerSoundSource.h"

class ManagerSound {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Sound = engine::Handle<ManagerSoundSource>;
  using SoundList = ManagerSoundSource::List;

  static constexpr int MAX_CHANNELS = 12;
  static constexpr int FLAG_PRIORITY_LOW = 1;   // queue at the end of the channel
  static constexpr int FLAG_PRIORITY_HIGH = 2;  // head of the channel, plays at once
  static constexpr int FLAG_CLEAR_CHANNEL = 4;  // stop the channel, then play
  static constexpr int TYPE_BACKGROUND = 1;
  static constexpr int TYPE_EFFECT = 2;
  static constexpr int TYPE_NARRATION = 4;

  // How scene data describes a sound. Not the TYPE_ codes: these count 0, 1, 2.
  enum class Type { Effect = 0, Narration = 1, Background = 2 };

  // A sound described in scene data, played with a random volume and pitch.
  struct Setup {
    Clip clip;
    Type type = Type::Effect;
    engine::Vector2 pitchRange{1, 1};
    engine::Vector2 volumeRange{1, 1};
    // The volume so set holds until the next volume change of its category.
    Sound Play() const;
  };

  // The state of one engine run; each run starts with full volumes, nothing
  // playing and no narrations.
  static engine::Handle<engine::GameObject>& Source();
  static float& VOLUME_GLOBAL();
  static float& VOLUME_BACKGROUND();
  static float& VOLUME_EFFECTS();
  static float& VOLUME_NARRATIONS();
  static float& MAX_GLOBAL();
  static float& MAX_BACKGROUND();
  static float& MAX_EFFECTS();
  static float& MAX_NARRATIONS();
  static bool& MUTED();
  static int& CH_FIRST_FREE();  // lowest empty channel from 1 found by the last FindFree
  static std::vector<Clip>& Narrations();
  static SoundList& EffectsL();
  static SoundList& NarrationsL();
  static SoundList& BackgroundsL();
  static std::array<SoundList, MAX_CHANNELS>& Channels();

  // Where LoadNarrations() reads the user's language code; "en" until the
  // profile's owner sets it for the run.
  static std::function<std::string()>& LanguageProvider();

  static void Init(engine::Handle<engine::GameObject> sourceModel, float backgroundMax = 1, float effectMax = 1,
                   float narrationMax = 1, float globalMax = 1);

  // Looping, channel 0, clears the channel: replaces the music playing.
  static Sound PlayBackground(Clip clip);
  // Channel 1, head of the channel: effects start at once and overlap.
  static Sound PlayEffect(Clip clip);
  // The loaded narration of the same name, queued on channel 2; none when
  // the current language has no such clip.
  static Sound PlayNarration(const Clip& clip);
  static Sound PlayNarration(std::string_view clipName);
  static Sound PlaySound(Clip clip, bool looped = false, int channel = 1, int priority = FLAG_PRIORITY_LOW,
                         int type = TYPE_EFFECT);

  // At once; a sound already gone is ignored. The durations of StopType,
  // StopChannel and StopAll do not fade: those stops are immediate.
  static void StopSound(Sound sound);
  static void StopType(int type = TYPE_NARRATION, float duration = 0);
  static void StopChannel(int channel, float duration = 0);
  static void StopAll(float duration = 0);

  static void SetGlobalVolume(float v);
  static void SetBackgroundVolume(float v);
  static void SetEffectVolume(float v);
  static void SetNarrationVolume(float v);
  // Toggles the music (effects and narrations keep playing); the new state.
  static bool Mute();
  // Whether the music is muted now.
  static bool Muted();

  static void LoadNarrations();
  static void LoadNarrations(const std::string& languageCode);
  static void UnloadNarrations();
  static Clip FindNarration(const Clip& clip);
  static Clip FindNarration(std::string_view clipName);

  // Steps of the operations above.
  static void HitNext(int channel);
  static void FindFree();
  static void UpdateMasterVolume();
  static void UpdateTypeVolume(SoundList& list, float volume);
  static float ClampedVolume(float volume);
  // Refused requests end here; they are not logged.
  static void Error(std::string_view msg);

 private:
  static void StopList(SoundList& list);
};
