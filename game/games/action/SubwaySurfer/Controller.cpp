/*
 * Runs one round of the lane runner. The count-down's signal calls StartGame, which starts three
 * routines side by side: one fills the progress bar, one sends dinosaurs and one sends radishes.
 * Update2 turns vertical drags into lane changes, while PlayerController reports hits through
 * CollisionDetected. The routines and handlers meet in a few flags: stopSpawn ends the spawning
 * loops, isMoving bars a second lane change, and gameFinished keeps a late win or defeat from
 * ending the round twice.
 */
#include "game/games/action/SubwaySurfer/Controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsManager.h"
#include "game/frame/CountDown.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/action/SubwaySurfer/PlayerController.h"
#include "game/progress/Main.h"
#include "game/progress/ProgressBar.h"
#include "game/services/ManagerSound.h"
#include "game/services/ObjectMove.h"
#include "game/services/Parallax.h"
#include "game/services/Routines.h"

using namespace engine;

namespace SubwaySurfer {
namespace {

// Heights closer than this are the same lane.
constexpr float kSameLane = 0.01f;

// An empty list plays nothing. The index stays inside the list because the integer Range is relied
// on to leave out its upper end.
void PlayRandom(const std::vector<Level::Clip>& clips) {
  if (clips.empty()) return;
  ManagerSound::PlayEffect(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

// Gives the design-space point the hand works in, with z flattened to 0. Without a main camera it
// falls back to the origin.
Vector3 ScreenPoint(Vector3 world) {
  const Camera* camera = Camera::main();
  if (!camera) return {};
  const Vector2 p = camera->WorldToDesignPoint(world);
  return {p.x, p.y, 0};
}

std::string Seconds2(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", s);
  return text;
}

}  // namespace

// PlayerController finds the controller through this shared handle, so contacts are ignored until
// it is set.
void Controller::Awake() { PlayerController::cc() = Handle<Controller>(this); }

// The listener added in Start2 captures a bare `this`, so it has to go before the object does.
void Controller::OnDestroy() { CountDown::OnGameStart().RemoveOwner(this); }

void Controller::Start2() {
  // Removing first keeps a single listener even if this runs again for the same object.
  CountDown::OnGameStart().RemoveOwner(this);
  CountDown::OnGameStart().Add(this, [this] { StartGame(); });
  if (SkeletonAnimation* hero = player.get()) {
    // Captures a handle rather than `this`, so an animation event that arrives after the
    // controller is gone does nothing.
    hero->onEvent.Add([self = Handle<Controller>(this)](TrackEntry&, const SkeletonEvent& e) {
      if (Controller* c = self.get()) c->OnEvent(e.name);
    });
    hero->SetAnimation(0, "idle", true);
  }
  if (Hand* h = hand.get()) h->gameObject().SetActive(false);  // shown with the first run
  // The scenery stands still until "GO!".
  if (GameObject* scenery = bg.get())
    for (Parallax* layer : scenery->GetComponentsInChildren<Parallax>()) layer->Prepare();
  // The moving flag is static, shared by the layers, so it is cleared here and set again in
  // StartGame.
  Parallax::SetMoving(false);
  if (ParticleSystem* dust = trail.get()) dust->Stop();
}

void Controller::StartGame() {
  // A repeated signal would otherwise start a second set of routines and double the spawning.
  if (gameStarted || gameFinished) return;
  Log::Info("SubwaySurfer: the stampede starts at " + Seconds2(Time::timeAsDouble) + " s");
  if (Main* main = Main::Instance()) main->EnableStars(true);
  gameStarted = true;
  Parallax::SetMoving(true);
  if (SkeletonAnimation* hero = player.get()) hero->SetAnimation(0, "run", true);
  if (ParticleSystem* dust = trail.get()) dust->Play();
  StartRoutine(Progress());
  StartRoutine(Stampede());
  StartRoutine(Radishes());
  if (Hand* h = hand.get(); h && player) {
    h->gameObject().SetActive(true);
    // The swipe hint starts 0.6 above the hero's feet and ends handSwipe lower: with the hero at 0
    // and a swipe of 1.2, it goes from 0.6 down to -0.6.
    const Vector3 from = player->transform().position() + Vector3{0, 0.6f, 0};
    h->HoldAndTravel(ScreenPoint(from), ScreenPoint(from - Vector3{0, handSwipe, 0}), 2, 0.5f);
  }
}

// Shows elapsed time as a fraction of gameTime, so 15 s of 60 fills a quarter of the bar. When the
// time is up it stops the spawning first and declares the win 2 s later, which gives dinosaurs
// already on their way time to pass. The win is dropped if the game has finished by then.
Routine Controller::Progress() {
  Handle<Controller> self(this);
  for (float t = 0; t < self->gameTime; t += Time::deltaTime) {
    if (self->gameFinished) co_return;
    if (ProgressBar* bar = self->progressBar.get()) bar->SetAmountInstant(t / self->gameTime);
    co_await NextFrame{};
  }
  if (ProgressBar* bar = self->progressBar.get()) bar->SetAmountInstant(1);
  if (self->gameFinished || self->stopSpawn) co_return;
  self->stopSpawn = true;
  StartRoutine(Lumora::Routines::Do(2, [self] {
    if (Controller* c = self.get(); c && !c->gameFinished) c->End(true);
  }));
}

// After the opening delay, sends one dinosaur at a time in a random lane with a random pause
// between them. stopSpawn is tested after each wait, so nothing new appears once Progress has set
// it.
Routine Controller::Stampede() {
  Handle<Controller> self(this);
  co_await Seconds{static_cast<double>(self->stampideTimeStart)};
  while (!self->stopSpawn && !self->waysPos.empty() && !self->stampede.empty()) {
    const int lane = Random::Range(0, static_cast<int>(self->waysPos.size()));
    const int kind = Random::Range(0, static_cast<int>(self->stampede.size()));
    if (GameObject* model = self->stampede[static_cast<size_t>(kind)].get()) {
      // The copy joins its template's parent and is placed in its lane before it is activated, so
      // it never shows at the template's position.
      GameObject& dino = Instantiate(*model, model->transform().parent());
      dino.transform().SetPosition(self->SpawnPoint(self->waysPos[static_cast<size_t>(lane)]));
      dino.SetActive(true);
    }
    co_await Seconds{static_cast<double>(Random::Range(self->spawnTime.min, self->spawnTime.max))};
  }
}

Routine Controller::Radishes() {
  Handle<Controller> self(this);
  // The first radish waits the longest pause of the range; later ones draw a random pause.
  co_await Seconds{static_cast<double>(self->raddishSpawn.max)};
  while (!self->stopSpawn && !self->waysPos.empty()) {
    GameObject* model = self->raddish.get();
    GameObject* holder = self->raddishParent.get();
    if (model && holder) {
      const int lane = Random::Range(0, static_cast<int>(self->waysPos.size()));
      GameObject& radish = Instantiate(*model, &holder->transform());
      radish.transform().SetPosition(self->SpawnPoint(self->waysPos[static_cast<size_t>(lane)]));
      radish.SetActive(true);
      // Missed radishes are removed by time. At 5 units per second from x = 15, a life of 5 s
      // carries one to x = -10, well past the hero.
      Destroy(radish, self->raddishLife);
    }
    co_await Seconds{static_cast<double>(Random::Range(self->raddishSpawn.min, self->raddishSpawn.max))};
  }
}

void Controller::Update2() {
  if (!gameStarted) return;
  const Vector2 touch = Input::pointerWorldPosition();
  // A press made during a lane change is not taken up, so that drag does nothing even after the
  // move has ended.
  if (Input::GetMouseButtonDown(0) && !isMoving) {
    pressedY = touch.y;
    isDragging = true;
  }
  if (Input::GetMouseButtonUp(0)) isDragging = false;
  if (!isDragging || !Input::GetMouseButton(0)) return;
  // Measured from where the press began: pressed at 1.0 with a threshold of 0.5, reaching 1.5
  // moves up and 0.5 moves down. ChangeLane clears isDragging, so one press gives at most one
  // change.
  if (touch.y >= pressedY + movementDetect)
    ChangeLane(1);
  else if (touch.y <= pressedY - movementDetect)
    ChangeLane(-1);
}

void Controller::ChangeLane(int direction) {
  // The first swipe removes the hint for good, even when the change itself is refused below.
  if (Hand* h = hand.get()) Destroy(h->gameObject());
  isDragging = false;
  SkeletonAnimation* hero = player.get();
  if (!hero || waysPos.empty() || isMoving) return;
  const float y = hero->transform().position().y;
  // The outer lanes are also the step of one change: the lanes are evenly spaced about 0.
  const float step = direction > 0 ? waysPos.back() : waysPos.front();
  // With lanes at -1.2, 0 and 1.2, going up from -1.2 targets 0, while going up from 1.2 stops
  // here. The tolerance absorbs rounding in the height.
  if (direction > 0 ? y >= step - kSameLane : y <= step + kSameLane) return;  // already on the outer lane
  ManagerSound::PlayEffect(dash);
  // Set before the routine starts and cleared when it ends. A second change from between two lanes
  // would add a full step to that height and leave the hero off the lanes.
  isMoving = true;
  StartRoutine(PlayerHorizontal(y + step));
}

// Slides the hero's height, despite the name, in a straight line over timeMoving. x is read afresh
// each frame because PlayerController's knock-back may be changing it at the same time.
Routine Controller::PlayerHorizontal(float targetY) {
  Handle<Controller> self(this);
  Handle<GameObject> hero(self->player->gameObject());
  const float from = hero->transform().position().y;
  const float time = std::max(self->timeMoving, 0.01f);
  for (float t = 0; t < time; t += Time::deltaTime) {
    if (!hero) co_return;
    const Vector3 p = hero->transform().position();
    hero->transform().SetPosition({p.x, from + (targetY - from) * (t / time), 0});
    co_await NextFrame{};
  }
  // The loop stops short of the full distance, so the exact height is set here; the next change
  // adds its step to it.
  if (hero) {
    const Vector3 p = hero->transform().position();
    hero->transform().SetPosition({p.x, targetY, 0});
  }
  self->isMoving = false;
}

bool Controller::CollisionDetected() {
  // Nothing after the end, and nothing once the hearts are gone: the third
  // hit's defeat is on its way.
  if (gameFinished || lives <= 0) return false;
  --lives;
  Log::Info("SubwaySurfer: hit, " + std::to_string(lives) + " lives left");
  // Uses the count already lowered, so hearts break from the end of the list: the first hit leaves
  // 2 lives and breaks hearths[2].
  if (lives >= 0 && lives < static_cast<int>(hearths.size()))
    if (SpriteRenderer* heart = hearths[static_cast<size_t>(lives)].get()) {
      heart->sprite = brokeHearth;
      if (ParticleSystem* burst = hearthPS.get()) {
        burst->transform().SetPosition(heart->transform().position());
        burst->Emit(30);
      }
    }
  Device::Vibrate(vibrateMs);
  const bool last = lives <= 0;
  if (last) {
    Handle<Controller> self(this);
    // The defeat waits 1 s so the hit can be seen and heard. Meanwhile lives is 0, which makes
    // further hits return false.
    StartRoutine(Lumora::Routines::Do(1, [self] {
      Controller* c = self.get();
      if (!c || c->gameFinished) return;
      c->End(false);
      if (SkeletonAnimation* hero = c->player.get()) hero->AddAnimation(0, "idle", true, 0);
    }));
  }
  // The last hit gets a kind word from Orrin ("Oops! Try again!"), the others only the soft sound.
  if (Main* main = Main::Instance()) main->OnAnswerWrongLevel(this, last);
  if (Animator* shake = cameraAnim.get()) shake->Play("CameraShake");
  PlayRandom(impact);
  if (SkeletonAnimation* hero = player.get()) {
    hero->SetAnimation(0, last ? "wrong" : "hit", false);
    hero->AddAnimation(0, "run", true, 0);
  }
  return true;
}

void Controller::OnEvent(const std::string& event) {
  if (event == "step" && !gameFinished && gameStarted) PlayRandom(dinoStep);
}

// The ground stops, so the radishes lying on it must stop too; a zero direction holds them in
// place while the hero runs off.
void Controller::End2() {
  if (GameObject* scenery = bg.get())
    for (Parallax* layer : scenery->GetComponentsInChildren<Parallax>()) layer->StopParallax();
  if (GameObject* holder = raddishParent.get())
    for (ObjectMove* move : holder->GetComponentsInChildren<ObjectMove>()) move->direction = {};
  if (Hand* h = hand.get()) h->gameObject().SetActive(false);
  StartRoutine(RunOff());
}

Routine Controller::RunOff() {
  Handle<Controller> self(this);
  Handle<ParticleSystem> dust = self->trail;
  // Dust now travels with the hero, since he really moves across the screen instead of the scenery
  // moving past him.
  if (dust) dust->simulationSpace = ParticleSettings::SimulationSpace::Local;
  Handle<SkeletonAnimation> hero = self->player;
  if (!hero) co_return;
  const Vector3 from = hero->transform().position();
  const Vector3 to{15, from.y, 0};
  for (float t = 0; t < 2; t += Time::deltaTime) {
    if (!hero) co_return;
    // Half of t runs from 0 to 1 over the 2 s, so a hero starting at -3.6 covers 18.6 units at 9.3
    // per second.
    hero->transform().SetPosition(from + (to - from) * (t * 0.5f));
    co_await NextFrame{};
  }
  if (hero) {
    hero->transform().SetPosition(to);
    hero->AddAnimation(0, "idle", true, 0);
  }
  if (dust) dust->Stop();
}

void Controller::Restart2() {
  // Reloading by name builds the scene anew, which resets lives, flags and hearts. With an ads
  // manager the reload is handed over as its callback; without one it runs at once.
  auto reload = [] { ManagerScenes::LoadScene("SubwaySurfer"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

}  // namespace SubwaySurfer
