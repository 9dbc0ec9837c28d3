#include "game/frame/Level.h"

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/ads/Analytics.h"
#include "game/frame/Fade.h"
#include "game/menus/Desplegable.h"
#include "game/menus/MenuControler.h"
#include "game/progress/Main.h"
#include "game/services/ManagerSound.h"

using engine::Input;
using engine::Key;

void Level::Start() {
  MenuControler::playingBgMusic = false;
  currentLevel = 0;
  score = 0;
  currentGap = 0;
  if (auto* bar = Desplegable::Instance()) bar->SetMode(Desplegable::BACK);
  if (auto* main = Main::Instance()) main->EnableStars(false);
  Start2();
  Analytics::Instance().LogEvent("game_start", {{"game_id", gameName}});
  OnStart.Raise(*this);
  if (auto* main = Main::Instance()) main->OnStartLevel(this);
}

void Level::Update() {
  if (step_) {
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

void Level::OnDisable() {
  if (auto* main = Main::Instance()) main->EnableStars(true);
}

void Level::Next() {
  if (gameFinished) return;  // a round finishing after the end must not start another
  OnNext.Raise(*this);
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
  gameFinished = true;
  End2();
  Analytics::Instance().LogEvent("game_completed", {{"game_id", gameName}});
  OnEnd.Raise(*this);
  if (auto* main = Main::Instance()) main->OnEndLevel(this);
}

void Level::Restart() {
  currentLevel = 0;
  score = 0;
  currentGap = 0;
  gameFinished = false;
  step_ = nullptr;
  Restart2();
  OnRestart.Raise(*this);
}

void Level::AddScore(int value) {
  score += value;
  OnScore.Raise(*this);
  currentGap += value;
  if (score < 0) score = 0;
  if (currentGap >= congratsGap) {
    currentGap = 0;
    OnCongrats.Raise(*this);
  }
}

void Level::Answer(bool good) {
  Main* main = Main::Instance();
  if (good) {
    if (main) ManagerSound::PlayEffect(main->goodAnswer);
    return;
  }
  if (main) {
    ManagerSound::PlayEffect(main->wrongAnswer);
    if (Fade* fade = Fade::Instance())
      fade->Routine(Fade::Option::Standard, nullptr, nullptr, nullptr, main->wrongColorStart, main->wrongColor, 0.05f,
                    0);
  }
}
