#pragma once
// Base of every mini-game controller: the life of one play (start, rounds,
// score, answers, end). A game derives from it, sets its fields in its scene
// builder and overrides the five hooks.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Level : public engine::Component {
 public:
  enum class Character { None = 0, Orrin = 1, Lila = 2, Hollis = 3 };
  using LevelEvent = engine::Event<Level&>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  static inline LevelEvent OnStart, OnEnd, OnNext, OnRestart, OnScore, OnCongrats;

  std::string gameName;
  int iterations = 5;
  int currentLevel = 0;
  bool gameFinished = false;
  bool victory = false;
  Character character = Character::None;
  int score = 0;
  int congratsGap = 40;
  int currentGap = 0;
  Clip backgroundSound;
  bool playInstructionOnEnter = true;
  Clip instructionSound;

  void Next();
  void End(bool victory);
  void Restart();
  void AddScore(int value);
  void Answer(bool good);

  void Start() final;
  void Update() final;
  void OnDisable() override;

 protected:
  virtual void Start2() {}
  virtual void Update2() {}
  virtual void Next2() {}
  virtual void End2() {}
  virtual void Restart2() {}
};
