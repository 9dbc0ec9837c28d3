#pragma once
// The component on every sound object: it plays one clip through the object's
// audio source, ends itself when a one-shot clip is over, and fades out on
// request. The object is a copy of ManagerSound's model and is listed by the
// manager until ManagerSound::StopSound takes it off and destroys it.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class ManagerSoundSource : public engine::Component {
 public:
  // A category list of the manager (effects, narrations or backgrounds).
  using List = std::vector<engine::Handle<ManagerSoundSource>>;

  engine::Handle<engine::AudioSource> source;  // set on the model object
  std::shared_ptr<engine::AudioClip> clip;
  bool loop = false;
  bool paused = false;
  List* reference = nullptr;  // not owned: one of the manager's static lists
  int channel = 0;

  void Init(std::shared_ptr<engine::AudioClip> newClip, bool newLoop, int newChannel, List* newReference);
  // Starts the clip; a one-shot also schedules its own Stop(0) after the
  // clip's length in real time.
  void Play();
  void Pause(bool pause);
  // Fades out over `duration` seconds of game time, then stops; at once when
  // `duration` is not above 0.
  void Stop(float duration = 0);
  engine::Routine StopRoutine(float duration);

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(source); }
};
