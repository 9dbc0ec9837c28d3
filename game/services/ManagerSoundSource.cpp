/*
 * Each sound object plays one clip, and every ending, whether timed, asked for or faded, goes
 * through ManagerSound::StopSound. Init must come before Play, which reads the clip and the loop
 * flag it stores.
 */
#include "game/services/ManagerSoundSource.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "game/services/ManagerSound.h"
#include "game/services/Utils.h"

void ManagerSoundSource::Awake() {
  // A model built without the field set still plays through its own source.
  if (!source) source = GetComponent<engine::AudioSource>();
}

void ManagerSoundSource::Init(std::shared_ptr<engine::AudioClip> newClip, bool newLoop, int newChannel,
                              List* newReference) {
  clip = std::move(newClip);
  loop = newLoop;
  channel = newChannel;
  reference = newReference;
  if (source) {
    source->clip = clip;
    source->loop = loop;
  }
}

void ManagerSoundSource::Play() {
  if (source) source->Play();
  if (loop) return;
  const float length = clip ? static_cast<float>(clip->length()) : 0.0f;
  // The sound may be stopped before its clip is over, so the callback holds a handle and checks it
  // instead of keeping a bare pointer.
  engine::Handle<ManagerSoundSource> self(this);
  StartRoutine(Lumora::Utils::ActionRoutine(length, [self] {
    if (self) self->Stop(0);
  }));
}

void ManagerSoundSource::Pause(bool pause) {
  paused = pause;
  if (!source) return;
  if (pause)
    source->Pause();
  else
    source->UnPause();
}

void ManagerSoundSource::Stop(float duration) {
  if (duration > 0)
    StartRoutine(StopRoutine(duration));
  else
    ManagerSound::StopSound(engine::Handle<ManagerSoundSource>(this));
}

engine::Routine ManagerSoundSource::StopRoutine(float duration) {
  // The fade is linear from the volume at its start: from 0.8 over 2 seconds, 0.5 seconds in gives
  // 0.8 * 0.75 = 0.6.
  const float start = source ? source->volume : 0.0f;
  float t = 0;
  while (t < duration) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    // The last step overshoots the duration; a volume never goes below 0.
    if (source) source->volume = std::max(0.0f, start * (1.0f - t / duration));
  }
  ManagerSound::StopSound(engine::Handle<ManagerSoundSource>(this));
}
