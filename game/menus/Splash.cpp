/*
 * Runs the start-up sequence as one routine that fades a white cover in and out around two panels,
 * playing their sounds as it goes. Start launches TheSplash, which hides the top bar, shows each
 * panel through Uncover and finishes in LoadMenu. The skip setting takes the same exit, so
 * stopping the effects, the star burst and the transition happen on both ways.
 */
#include "game/menus/Splash.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Transition.h"
#include "game/menus/Desplegable.h"
#include "game/progress/Main.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"

namespace Menu {

namespace {
constexpr int kTopBarWaitFrames = 120;
}

void Splash::Start() {
  StartRoutine(TheSplash());
  if (auto* main = Main::Instance()) main->EnableStars(false);
}

void Splash::Cover(float alpha) {
  if (auto* f = foreground.get()) f->color = {1, 1, 1, alpha};
}

engine::Routine Splash::Uncover(float fadeTime) {
  float t = 0;
  // The test comes after the step, so the cover is set at least once and ends at alpha 0. With
  // fadeTime 0.5 and frames of 0.125 s it goes 0.75, 0.5, 0.25, 0.
  do {
    t += engine::Time::deltaTime;
    Cover(1 - std::clamp(t / fadeTime, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  } while (t < fadeTime);
}

engine::Routine Splash::TheSplash() {
  // The top bar is opened while the start-up scene is built; give it the few
  // frames its load takes, so it is hidden before the first page shows.
  for (int frame = 0; frame < kTopBarWaitFrames && !Desplegable::Instance(); ++frame) co_await engine::NextFrame{};
  if (auto* bar = Desplegable::Instance()) bar->SetMode(Desplegable::INVISIBLE);
  if (engine::App::skipSplash()) {
    LoadMenu();
    co_return;
  }
  Cover(1);
  if (auto* p = panel1.get()) p->SetActive(true);
  if (auto* p = panel2.get()) p->SetActive(false);
  ManagerSound::PlayEffect(lumoraJingle);
  const float f = 0.5f;
  co_await engine::NextFrame{};

  co_await Uncover(f);
  co_await engine::Seconds{5};

  float t = 0;
  co_await engine::NextFrame{};
  while (t < f) {
    t += engine::Time::deltaTime;
    Cover(std::clamp(t / f, 0.0f, 1.0f));
    // No wait once the cover is opaque: the panels are swapped in that same frame, hidden behind
    // it.
    if (t < f) co_await engine::NextFrame{};
  }

  if (auto* p = panel1.get()) p->SetActive(false);
  if (auto* p = panel2.get()) p->SetActive(true);
  ManagerSound::PlayNarration(introAudio);
  ManagerSound::PlayEffect(bg);

  co_await Uncover(f);
  float shown = 0;
  while (shown < 10) {
    co_await engine::NextFrame{};
    shown += engine::Time::deltaTime;
  }
  LoadMenu();
}

void Splash::LoadMenu() {
  // The title page's `bg` was started through PlayEffect, so it is stopped by that type.
  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  if (Wallet* w = Wallet::instance().get()) w->StarsExplosion(60);
  Transition::Load("Menu");
}

}  // namespace Menu
