/*
 * Plays each clip on its own clone of a model object and orders the clones in per-channel queues.
 * All state is static: a sound is listed under its type and, when a priority flag is given, in its
 * channel's queue too. Init must supply the model before PlaySound can work. Every stop call comes
 * down to StopSound, which takes the sound off its lists, lets HitNext start the channel's next
 * one and destroys the clone.
 */
#include "game/services/ManagerSound.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

engine::Handle<engine::GameObject> ManagerSound::Source;
float ManagerSound::VOLUME_GLOBAL = 1;
float ManagerSound::VOLUME_BACKGROUND = 1;
float ManagerSound::VOLUME_EFFECTS = 1;
float ManagerSound::VOLUME_NARRATIONS = 1;
float ManagerSound::MAX_GLOBAL = 1;
float ManagerSound::MAX_BACKGROUND = 1;
float ManagerSound::MAX_EFFECTS = 1;
float ManagerSound::MAX_NARRATIONS = 1;
bool ManagerSound::MUTED = false;
int ManagerSound::CH_FIRST_FREE = 1;
std::vector<ManagerSound::Clip> ManagerSound::Narrations;
ManagerSound::SoundList ManagerSound::EffectsL;
ManagerSound::SoundList ManagerSound::NarrationsL;
ManagerSound::SoundList ManagerSound::BackgroundsL;
std::array<ManagerSound::SoundList, ManagerSound::MAX_CHANNELS> ManagerSound::Channels;
std::function<std::string()> ManagerSound::LanguageProvider;

namespace {
// The id of the run that the static state belongs to.
uint64_t stateRun = 0;

void Remove(ManagerSound::SoundList& list, const ManagerSoundSource* sound) {
  std::erase_if(list, [sound](const ManagerSound::Sound& h) { return h.get() == sound; });
}
}  // namespace

// Static state belongs to one engine run; a new run (tests start many) starts clean.
void ManagerSound::ResetIfNewRun() {
  const uint64_t run = engine::Runtime::Current().id();
  // Several entry points call this first, because any of them may be the first used in a new run.
  if (stateRun == run) return;
  stateRun = run;
  Source.Reset();
  VOLUME_GLOBAL = VOLUME_BACKGROUND = VOLUME_EFFECTS = VOLUME_NARRATIONS = 1;
  MAX_GLOBAL = MAX_BACKGROUND = MAX_EFFECTS = MAX_NARRATIONS = 1;
  MUTED = false;
  CH_FIRST_FREE = 1;
  Narrations.clear();
  EffectsL.clear();
  NarrationsL.clear();
  BackgroundsL.clear();
  for (SoundList& channel : Channels) channel.clear();
}

void ManagerSound::Init(engine::Handle<engine::GameObject> sourceModel, float backgroundMax, float effectMax,
                        float narrationMax, float globalMax) {
  // Must come before the assignments, or the next call would see a new run and wipe them.
  ResetIfNewRun();
  Source = sourceModel;
  MAX_BACKGROUND = backgroundMax;
  MAX_EFFECTS = effectMax;
  MAX_NARRATIONS = narrationMax;
  MAX_GLOBAL = globalMax;
  SetGlobalVolume(1);
  SetEffectVolume(1);
  SetNarrationVolume(1);
  SetBackgroundVolume(1);
  CH_FIRST_FREE = 1;
  for (SoundList& channel : Channels) channel.clear();
  EffectsL.clear();
  NarrationsL.clear();
  BackgroundsL.clear();
  LoadNarrations();
}

ManagerSound::Sound ManagerSound::PlayBackground(Clip clip) {
  // Clearing channel 0 makes a new track replace the one playing there.
  return PlaySound(std::move(clip), true, 0, FLAG_CLEAR_CHANNEL, TYPE_BACKGROUND);
}

ManagerSound::Sound ManagerSound::PlayEffect(Clip clip) {
  // High priority starts the effect at once without stopping others on channel 1.
  return PlaySound(std::move(clip), false, 1, FLAG_PRIORITY_HIGH, TYPE_EFFECT);
}

ManagerSound::Sound ManagerSound::PlayNarration(const Clip& clip) {
  // Low priority makes narrations on channel 2 wait their turn instead of talking over each other.
  return PlaySound(FindNarration(clip), false, 2, FLAG_PRIORITY_LOW, TYPE_NARRATION);
}

ManagerSound::Sound ManagerSound::PlayNarration(std::string_view clipName) {
  return PlaySound(FindNarration(clipName), false, 2, FLAG_PRIORITY_LOW, TYPE_NARRATION);
}

ManagerSound::Sound ManagerSound::PlaySound(Clip clip, bool looped, int channel, int priority, int type) {
  ResetIfNewRun();
  // The checks come before the clone is made, so a refused call leaves no object behind and
  // returns an empty handle.
  if (!clip) {
    Error("clip is NULL.");
    return {};
  }
  if (channel < 0 || channel >= MAX_CHANNELS) {
    Error("channel is (<0) or (>MAX_CHANNELS).");
    return {};
  }
  if (!Source) {
    Error("Source is NULL.");
    return {};
  }

  engine::GameObject& object = engine::Instantiate(*Source);
  // Lets the sound carry on through a scene change.
  engine::SceneManager::DontDestroyOnLoad(object);
  // A model kept inactive in its scene still gives sounds that can play.
  object.SetActive(true);
  ManagerSoundSource* sound = object.GetComponent<ManagerSoundSource>();
  // Components already on the model are kept and only the absent ones added, so `source` is set
  // from here on.
  if (!sound) sound = &object.AddComponent<ManagerSoundSource>();
  if (!sound->source) sound->source = object.GetComponent<engine::AudioSource>();
  if (!sound->source) sound->source = &object.AddComponent<engine::AudioSource>();

  // A type that is neither narration nor background is treated as an effect.
  SoundList* list = &EffectsL;
  float volume = VOLUME_EFFECTS;
  if (type == TYPE_NARRATION) {
    list = &NarrationsL;
    volume = VOLUME_NARRATIONS;
  } else if (type == TYPE_BACKGROUND) {
    list = &BackgroundsL;
    volume = VOLUME_BACKGROUND;
  }

  sound->Init(std::move(clip), looped, channel, list);
  // The two levels multiply: global 0.5 and effects 0.8 give 0.4.
  sound->source->volume = VOLUME_GLOBAL * volume;
  const Sound handle(sound);
  list->push_back(handle);

  SoundList& queue = Channels[static_cast<size_t>(channel)];
  // The flags are tested in the order clear, low, high, so the first one set decides.
  if (priority & FLAG_CLEAR_CHANNEL) {
    // Must precede the push, or the new sound would be stopped with the old ones.
    StopChannel(channel);
    queue.push_back(handle);
    sound->Play();
  } else if (priority & FLAG_PRIORITY_LOW) {
    queue.push_back(handle);
    // A size of 1 means nothing is ahead; otherwise HitNext starts the sound once it reaches the
    // head.
    if (queue.size() == 1) sound->Play();
  } else if (priority & FLAG_PRIORITY_HIGH) {
    // Goes to the front because HitNext looks only at the head. The sounds behind it keep their
    // order.
    queue.insert(queue.begin(), handle);
    sound->Play();
  }
  // With no flag the sound stays silent on no channel until StopType or StopSound.

  if (channel == CH_FIRST_FREE) FindFree();
  return handle;
}

void ManagerSound::StopSound(Sound sound) {
  ResetIfNewRun();
  ManagerSoundSource* s = sound.get();
  // A sound whose object is already gone needs no stopping.
  if (!s) return;
  const int channel = s->channel;
  if (channel >= 0 && channel < MAX_CHANNELS) Remove(Channels[static_cast<size_t>(channel)], s);
  if (s->reference) Remove(*s->reference, s);
  // Called after the removal, since this sound would otherwise still be the head and keep the next
  // from starting.
  HitNext(channel);
  // The object goes at the end of the frame; it falls silent now.
  if (s->source) s->source->Stop();
  engine::Destroy(&s->gameObject());
}

// Always takes the first entry off, so a sound whose object is already gone,
// or that no longer names this list, cannot stall the loop.
void ManagerSound::StopList(SoundList& list) {
  while (!list.empty()) {
    // Copied, because StopSound erases the entry from this same list. It also starts the channel's
    // next sound, which a later pass stops in turn if it is listed here: with A and B queued,
    // stopping A starts B, then B is stopped.
    const Sound first = list.front();
    StopSound(first);
    // StopSound has normally removed the entry already; comparing keeps a different sound from
    // being dropped unstopped.
    if (!list.empty() && list.front() == first) list.erase(list.begin());
  }
}

void ManagerSound::StopType(int type, float /*duration*/) {
  ResetIfNewRun();
  if (type == TYPE_BACKGROUND)
    StopList(BackgroundsL);
  else if (type == TYPE_EFFECT)
    StopList(EffectsL);
  else if (type == TYPE_NARRATION)
    StopList(NarrationsL);
  // Any other code names no category and stops nothing.
}

void ManagerSound::StopChannel(int channel, float /*duration*/) {
  ResetIfNewRun();
  if (channel < 0 || channel >= MAX_CHANNELS) return;
  StopList(Channels[static_cast<size_t>(channel)]);
}

void ManagerSound::StopAll(float duration) {
  for (int channel = 0; channel < MAX_CHANNELS; ++channel) StopChannel(channel, duration);
}

void ManagerSound::HitNext(int channel) {
  if (channel < 0 || channel >= MAX_CHANNELS) return;
  SoundList& queue = Channels[static_cast<size_t>(channel)];
  // A head destroyed from outside the manager would block its queue for good.
  while (!queue.empty() && !queue.front()) queue.erase(queue.begin());
  if (queue.empty()) return;
  ManagerSoundSource& head = *queue.front();
  // Removing a sound from the middle of a queue also leads here, and the head must not restart
  // then.
  const bool playing = head.source && head.source->isPlaying();
  // A paused head is left paused, so stopping a sound behind it does not resume it.
  const bool paused = head.paused || (head.source && head.source->isPaused());
  if (!playing && !paused) head.Play();
}

void ManagerSound::FindFree() {
  // The search starts at 1 because channel 0 carries the background. With 1 in use and 2 empty it
  // picks 2; with none empty it falls back to 1.
  for (int channel = 1; channel < MAX_CHANNELS; ++channel)
    if (Channels[static_cast<size_t>(channel)].empty()) {
      CH_FIRST_FREE = channel;
      return;
    }
  CH_FIRST_FREE = 1;
}

// Discards the message, so a refused PlaySound shows only in its empty handle.
void ManagerSound::Error(std::string_view /*msg*/) {}
