#pragma once
// The 3-2-1-"GO!" start of the action games: four seconds from Play to OnGameStart.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class CountDown : public engine::Component {
 public:
  using GameStart = engine::Event<>;
  static inline GameStart OnGameStart;

  engine::Handle<engine::GameObject> playButton;
  std::shared_ptr<engine::AudioClip> countdownSFX;
  std::shared_ptr<engine::AudioClip> countdownGoSFX;
  engine::Handle<engine::Text> counter;

  void Play();

 private:
  engine::Routine Count();
};
