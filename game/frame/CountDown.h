#pragma once
// The 3-2-1-"GO!" start of the action games: four seconds from Play to OnGameStart.
// Lumora::CountDownBuilder (game/frame/CountDownBuilder.h) makes a complete one.
#include <memory>
#include <string>
#include <vector>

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
  static GameStart& OnGameStart();  // the run's

  engine::Handle<engine::GameObject> playButton;
  std::shared_ptr<engine::AudioClip> countdownSFX;
  std::shared_ptr<engine::AudioClip> countdownGoSFX;
  engine::Handle<engine::Text> counter;
  // Spoken with each step, by narration name in the player's language:
  // numberVoices[n - 1] with n, goVoice with "GO!". A voice cuts off the
  // narration still talking (the instruction) so the count is heard; empty
  // names, and names the language lacks, stay silent.
  std::vector<std::string> numberVoices;
  std::string goVoice;

  void Play();

 private:
  engine::Routine Count();
  static void Say(const std::string& voice);
};
