/*
 * Holds the state of one play (round, score, result) and announces its changes through events kept
 * in a runtime service, so listeners need no particular Level instance. Start, Next, End and
 * Restart each update the state, call the matching hook ending in 2 and raise an event; Update
 * drives the hooks frame by frame.
 */
#include "game/frame/Level.h"

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/services/ManagerSound.h"

using engine::Input;
using engine::Key;

namespace {

struct LevelEvents {
  Level::LevelEvent start, end, next, restart, score, congrats, disabled;
  Level::AnswerEvent answer;
};

LevelEvents& Events() { return engine::Runtime::Current().Service<LevelEvents>(); }

}  // namespace

Level::LevelEvent& Level::OnStart() { return Events().start; }
Level::LevelEvent& Level::OnEnd() { return Events().end; }
Level::LevelEvent& Level::OnNext() { return Events().next; }
Level::LevelEvent& Level::OnRestart() { return Events().restart; }
Level::LevelEvent& Level::OnScore() { return Events().score; }
Level::LevelEvent& Level::OnCongrats() { return Events().congrats; }
Level::AnswerEvent& Level::OnAnswer() { return Events().answer; }
Level::LevelEvent& Level::OnDisabled() { return Events().disabled; }

void Level::Start() {
  currentLevel = 0;
  score = 0;
  currentGap = 0;
  Start2();
  OnStart().Raise(*this);
}

// A pending step takes the whole frame: the keys and Update2 wait until step_ is empty.
void Level::Update() {
  if (step_) {
    // Runs a copy, since assigning step_ during the call would destroy the function being
    // executed.
    Step step = step_;  // the step may replace itself (or Restart)
    step(*this);
    return;
  }
  if (Input::GetKeyDown(Key::Escape)) {
    ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
    ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
    ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
  }
  // Development keys: a keyboard on a player's tablet must not win games.
  if (engine::App::devKeys()) {
    if (Input::GetKeyDown(Key::W)) End(true);
    if (Input::GetKeyDown(Key::L)) End(false);
  }
  if (!gameFinished) Update2();
}

void Level::OnDisable() { OnDisabled().Raise(*this); }

void Level::Next() {
  if (gameFinished) return;  // a round finishing after the end must not start another
  // Raised before the increment, so handlers see the round just finished: 0 on the first call.
  // With 3 iterations the third call reaches 3 and wins.
  OnNext().Raise(*this);
  ++currentLevel;
  if (currentLevel == iterations)
    End(true);
  else
    Next2();
}

void Level::End(bool won) {
  if (gameFinished) return;  // one end per play: a second would open a second finish screen
  engine::Log::Info(won ? "Level End (won)" : "Level End (lost)");
  victory = won;
  // Set before End2 and the event, so a nested End returns at once and handlers can already read
  // the result.
  gameFinished = true;
  End2();
  OnEnd().Raise(*this);
}

void Level::Restart() {
  currentLevel = 0;
  score = 0;
  currentGap = 0;
  gameFinished = false;
  step_ = nullptr;
  Restart2();
  OnRestart().Raise(*this);
}

void Level::AddScore(int value) {
  score += value;
  OnScore().Raise(*this);
  currentGap += value;
  if (score < 0) score = 0;
  if (currentGap >= congratsGap) {
    // Reset before raising, and any surplus is dropped: a gap of 4 plus 3 against a congratsGap of
    // 5 raises once and restarts from 0, not 2.
    currentGap = 0;
    OnCongrats().Raise(*this);
  }
}

void Level::Answer(bool good) { OnAnswer().Raise(*this, good); }
