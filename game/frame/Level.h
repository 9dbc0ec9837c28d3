#pragma once
// Base of every mini-game controller: the life of one play (start, rounds,
// score, answers, end). A game derives from it, sets its fields in its scene
// builder and overrides the five hooks.
//
// A play only raises events; what the rest of the game does about it is the
// listeners' business: the hub (Main) plays the sounds and keeps the score,
// the top bar shows its back button, analytics logs the start and the end.
// The events belong to the engine run.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Level : public engine::Component {
 public:
  enum class Character { None = 0, Orrin = 1, Lila = 2, Hollis = 3 };
  using LevelEvent = engine::Event<Level&>;
  using AnswerEvent = engine::Event<Level&, bool>;  // the play, and whether the answer was good
  using Clip = std::shared_ptr<engine::AudioClip>;

  // Start: after Start2. End: after End2. Next: before the round count goes
  // up. Score: before the score is floored at zero. Answer: Answer() was
  // called. Disabled: the play's component is disabled (its scene goes).
  static LevelEvent& OnStart();
  static LevelEvent& OnEnd();
  static LevelEvent& OnNext();
  static LevelEvent& OnRestart();
  static LevelEvent& OnScore();
  static LevelEvent& OnCongrats();
  static AnswerEvent& OnAnswer();
  static LevelEvent& OnDisabled();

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

  // Counts a finished round; the last one ends the play in victory. Ignored
  // once the play has ended.
  void Next();
  // Ends the play; ignored once it has ended, until Restart.
  void End(bool victory);
  void Restart();
  void AddScore(int value);
  void Answer(bool good);

  // The per-frame step. By default the device back key silences every sound,
  // the development keys W and L end the play, and Update2 runs while the
  // play is on. A game whose frame must do none of that replaces the whole
  // step, which then runs every frame, the play finished or not; Restart
  // puts the default back before Restart2, which may set one again. The
  // step is handed the level, so a copy of the game steps itself.
  //   SetStep(&Controller::PhotoStep);  // a method of the game, every frame
  //   SetStep([](Level&) {});           // nothing at all
  using Step = std::function<void(Level&)>;
  void SetStep(Step step) { step_ = std::move(step); }
  template <class Game>
  void SetStep(void (Game::*step)()) {
    static_assert(std::is_base_of_v<Level, Game>);
    step_ = [step](Level& level) { (static_cast<Game&>(level).*step)(); };
  }
  bool hasOwnStep() const { return static_cast<bool>(step_); }

  void Start() final;
  void Update() final;
  void OnDisable() override;

 protected:
  virtual void Start2() {}
  virtual void Update2() {}
  virtual void Next2() {}
  virtual void End2() {}
  virtual void Restart2() {}

 private:
  Step step_;  // empty: the default step
};
