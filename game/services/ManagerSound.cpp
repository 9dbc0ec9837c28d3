/*
 * Plays each clip on its own clone of a model object and tracks that clone in two places: a list
 * for its category and a queue for its numbered channel. The Play calls choose channel, priority
 * and category and meet in PlaySound. The Stop calls meet in StopSound, which takes the sound off
 * its lists and lets HitNext start the next one waiting on the channel. Init must supply the model
 * first, because without it PlaySound returns an empty handle.
 */
#include "game/services/ManagerSound.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {

// Kept as a service of the current runtime; the accessors below hand out references into it. The
// lists hold handles, so an entry can outlive its sound and has to be checked before use.
struct SoundState {
  engine::Handle<engine::GameObject> source;
  float volumeGlobal = 1, volumeBackground = 1, volumeEffects = 1, volumeNarrations = 1;
  float maxGlobal = 1, maxBackground = 1, maxEffects = 1, maxNarrations = 1;
  bool muted = false;
  int firstFree = 1;
  std::vector<ManagerSound::Clip> narrations;
  ManagerSound::SoundList effects, narrationSounds, backgrounds;
  std::array<ManagerSound::SoundList, ManagerSound::MAX_CHANNELS> channels;
  std::function<std::string()> languageProvider;
};

SoundState& State() { return engine::Runtime::Current().Service<SoundState>(); }

// Drops every entry for this sound. Entries whose object is already gone do not match and stay
// behind.
void Remove(ManagerSound::SoundList& list, const ManagerSoundSource* sound) {
  std::erase_if(list, [sound](const ManagerSound::Sound& h) { return h.get() == sound; });
}

}  // namespace

engine::Handle<engine::GameObject>& ManagerSound::Source() { return State().source; }
float& ManagerSound::VOLUME_GLOBAL() { return State().volumeGlobal; }
float& ManagerSound::VOLUME_BACKGROUND() { return State().volumeBackground; }
float& ManagerSound::VOLUME_EFFECTS() { return State().volumeEffects; }
float& ManagerSound::VOLUME_NARRATIONS() { return State().volumeNarrations; }
float& ManagerSound::MAX_GLOBAL() { return State().maxGlobal; }
float& ManagerSound::MAX_BACKGROUND() { return State().maxBackground; }
float& ManagerSound::MAX_EFFECTS() { return State().maxEffects; }
float& ManagerSound::MAX_NARRATIONS() { return State().maxNarrations; }
bool& ManagerSound::MUTED() { return State().muted; }
int& ManagerSound::CH_FIRST_FREE() { return State().firstFree; }
std::vector<ManagerSound::Clip>& ManagerSound::Narrations() { return State().narrations; }
ManagerSound::SoundList& ManagerSound::EffectsL() { return State().effects; }
ManagerSound::SoundList& ManagerSound::NarrationsL() { return State().narrationSounds; }
ManagerSound::SoundList& ManagerSound::BackgroundsL() { return State().backgrounds; }
std::array<ManagerSound::SoundList, ManagerSound::MAX_CHANNELS>& ManagerSound::Channels() { return State().channels; }
std::function<std::string()>& ManagerSound::LanguageProvider() { return State().languageProvider; }

void ManagerSound::Init(engine::Handle<engine::GameObject> sourceModel, float backgroundMax, float effectMax,
                        float narrationMax, float globalMax) {
  Source() = sourceModel;
  MAX_BACKGROUND() = backgroundMax;
  MAX_EFFECTS() = effectMax;
  MAX_NARRATIONS() = narrationMax;
  MAX_GLOBAL() = globalMax;
  SetGlobalVolume(1);
  SetEffectVolume(1);
  SetNarrationVolume(1);
  SetBackgroundVolume(1);
  CH_FIRST_FREE() = 1;
  // The lists are only emptied here; this loop and the clears below do not stop the sounds that
  // were in them.
  for (SoundList& channel : Channels()) channel.clear();
  EffectsL().clear();
  NarrationsL().clear();
  BackgroundsL().clear();
  LoadNarrations();
}

// Clearing channel 0 first means a new background replaces the old one.
ManagerSound::Sound ManagerSound::PlayBackground(Clip clip) {
  return PlaySound(std::move(clip), true, 0, FLAG_CLEAR_CHANNEL, TYPE_BACKGROUND);
}

// High priority starts the effect at once and stops nothing, so effects on channel 1 can overlap.
ManagerSound::Sound ManagerSound::PlayEffect(Clip clip) {
  return PlaySound(std::move(clip), false, 1, FLAG_PRIORITY_HIGH, TYPE_EFFECT);
}

// Low priority makes narrations take turns on channel 2: a second one waits until the first leaves
// the queue.
ManagerSound::Sound ManagerSound::PlayNarration(const Clip& clip) {
  return PlaySound(FindNarration(clip), false, 2, FLAG_PRIORITY_LOW, TYPE_NARRATION);
}

ManagerSound::Sound ManagerSound::PlayNarration(std::string_view clipName) {
  return PlaySound(FindNarration(clipName), false, 2, FLAG_PRIORITY_LOW, TYPE_NARRATION);
}

ManagerSound::Sound ManagerSound::PlaySound(Clip clip, bool looped, int channel, int priority, int type) {
  if (!clip) {
    Error("clip is NULL.");
    return {};
  }
  if (channel < 0 || channel >= MAX_CHANNELS) {
    Error("channel is (<0) or (>MAX_CHANNELS).");
    return {};
  }
  if (!Source()) {
    Error("Source is NULL.");
    return {};
  }

  engine::GameObject& object = engine::Instantiate(*Source());
  // Lets a sound finish across a scene change, such as the click that leads to the menu.
  engine::SceneManager::DontDestroyOnLoad(object);
  // A model kept inactive in its scene still gives sounds that can play.
  object.SetActive(true);
  ManagerSoundSource* sound = object.GetComponent<ManagerSoundSource>();
  // The model need not carry either component; whichever is absent is added to the clone.
  if (!sound) sound = &object.AddComponent<ManagerSoundSource>();
  if (!sound->source) sound->source = object.GetComponent<engine::AudioSource>();
  if (!sound->source) sound->source = &object.AddComponent<engine::AudioSource>();

  SoundList* list = &EffectsL();
  float volume = VOLUME_EFFECTS();
  if (type == TYPE_NARRATION) {
    list = &NarrationsL();
    volume = VOLUME_NARRATIONS();
  } else if (type == TYPE_BACKGROUND) {
    list = &BackgroundsL();
    volume = VOLUME_BACKGROUND();
  }

  sound->Init(std::move(clip), looped, channel, list);
  // Worked out once, as the sound is created: a global volume of 0.5 and an effects volume of 0.8
  // give 0.4.
  sound->source->volume = VOLUME_GLOBAL() * volume;
  const Sound handle(sound);
  list->push_back(handle);

  SoundList& queue = Channels()[static_cast<size_t>(channel)];
  // The flags are tested in this order, so clearing wins over low priority, and low wins over
  // high.
  if (priority & FLAG_CLEAR_CHANNEL) {
    // Has to run before the new sound is queued, or it would be stopped with the others.
    StopChannel(channel);
    queue.push_back(handle);
    sound->Play();
  } else if (priority & FLAG_PRIORITY_LOW) {
    queue.push_back(handle);
    // A queue of one means nothing was ahead of it; otherwise HitNext starts it later.
    if (queue.size() == 1) sound->Play();
  } else if (priority & FLAG_PRIORITY_HIGH) {
    // Goes in front of sounds that may still be playing. When it is stopped, HitNext finds the
    // former head and leaves it alone if it is still running.
    queue.insert(queue.begin(), handle);
    sound->Play();
  }
  // With no flag the sound stays silent on no channel until StopType or StopSound.

  if (channel == CH_FIRST_FREE()) FindFree();
  return handle;
}

void ManagerSound::StopSound(Sound sound) {
  ManagerSoundSource* s = sound.get();
  if (!s) return;
  const int channel = s->channel;
  // The sound must leave its channel before HitNext runs, or HitNext would see it as the head
  // instead of the one waiting behind it.
  if (channel >= 0 && channel < MAX_CHANNELS) Remove(Channels()[static_cast<size_t>(channel)], s);
  if (s->reference) Remove(*s->reference, s);
  HitNext(channel);
  // The object goes at the end of the frame; it falls silent now.
  if (s->source) s->source->Stop();
  engine::Destroy(&s->gameObject());
}

// Always takes the first entry off, so a sound whose object is already gone,
// or that no longer names this list, cannot stall the loop.
void ManagerSound::StopList(SoundList& list) {
  while (!list.empty()) {
    // A copy, because StopSound erases the entry from this very list.
    const Sound first = list.front();
    StopSound(first);
    if (!list.empty() && list.front() == first) list.erase(list.begin());
  }
}

// Stopping a queued narration starts the next one, but that one is in the same category list, so a
// later pass stops it too. The duration is ignored and the sounds end at once.
void ManagerSound::StopType(int type, float /*duration*/) {
  if (type == TYPE_BACKGROUND)
    StopList(BackgroundsL());
  else if (type == TYPE_EFFECT)
    StopList(EffectsL());
  else if (type == TYPE_NARRATION)
    StopList(NarrationsL());
  // Any other code names no category and stops nothing.
}

void ManagerSound::StopChannel(int channel, float /*duration*/) {
  if (channel < 0 || channel >= MAX_CHANNELS) return;
  // With A, B and C queued, stopping A starts B, which the next pass stops, and so on until the
  // queue is empty.
  StopList(Channels()[static_cast<size_t>(channel)]);
}

void ManagerSound::StopAll(float duration) {
  for (int channel = 0; channel < MAX_CHANNELS; ++channel) StopChannel(channel, duration);
}

void ManagerSound::HitNext(int channel) {
  if (channel < 0 || channel >= MAX_CHANNELS) return;
  SoundList& queue = Channels()[static_cast<size_t>(channel)];
  // A head destroyed from outside the manager would block its queue for good.
  while (!queue.empty() && !queue.front()) queue.erase(queue.begin());
  if (queue.empty()) return;
  ManagerSoundSource& head = *queue.front();
  const bool playing = head.source && head.source->isPlaying();
  const bool paused = head.paused || (head.source && head.source->isPaused());
  // A paused head still holds its turn; playing it here would undo the pause.
  if (!playing && !paused) head.Play();
}

void ManagerSound::FindFree() {
  // Starts at 1, leaving out channel 0, where backgrounds play. If channels 1 and 2 hold sounds
  // and 3 is empty, the result is 3; with none empty it falls back to 1.
  for (int channel = 1; channel < MAX_CHANNELS; ++channel)
    if (Channels()[static_cast<size_t>(channel)].empty()) {
      CH_FIRST_FREE() = channel;
      return;
    }
  CH_FIRST_FREE() = 1;
}

// Discards the message, so a refused PlaySound shows only in the empty handle it returns.
void ManagerSound::Error(std::string_view /*msg*/) {}
