/*
 * Runs the race as routines over shared play state. The countdown event calls StartGame, which
 * sets the rival moving; a touch reads the arrow and calls ThrowBall, which spends the reserve and
 * starts its refill; BallInHall turns points into a move of the player's dinosaur. End2 starts the
 * closing animations itself only when no scoring move is running. The routines hold a handle to
 * the controller and test it after their waits, because the object may be destroyed in between.
 */
#include "game/games/action/DinoRace/Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/frame/CountDown.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/action/DinoRace/Arrow.h"
#include "game/games/action/DinoRace/Halls.h"
#include "game/progress/Main.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace DinoRace {
namespace {

constexpr float kDropTime = 0.25f;
constexpr float kRunSpeed = 1;  // world units a second of a scoring move

// Whether a press went down on an interface button (the top bar's): those
// presses are the button's, not a throw.
bool OnButton(int pointerId) {
  const InputSystem* input = InputSystem::Current();
  const PointerState* p = input ? input->pointer(pointerId) : nullptr;
  GameObject* pressed = p ? p->pressedObject.get() : nullptr;
  // The search goes up through the parents, since a press may land on a child of the button, such
  // as its label.
  return pressed && pressed->GetComponentInParent<Button>();
}

void Play(SkeletonAnimation* rig, const char* animation, bool loop) {
  if (rig) rig->SetAnimation(0, animation, loop);
}

}  // namespace

void Controller::Awake() {
  Halls::cc() = Handle<Controller>(this);
  Handle<Controller> self(this);
  // The callback holds a handle, not a bare pointer, and the subscription is keyed by this object
  // so that OnDestroy can remove it.
  CountDown::OnGameStart().Add(this, [self] {
    if (Controller* c = self.get()) c->StartGame();
  });
  // Rest positions are taken before a refill moves any picture. Their number becomes capacity(),
  // which then replaces the default of reservedBalls.
  if (GameObject* parent = reservedParent.get())
    for (Transform* child : parent->transform().children()) reserveSlots_.push_back(child->localPosition());
  reservedBalls = capacity();
  if (Hand* h = hand.get()) h->gameObject().SetActive(false);  // shown when the race starts
}

void Controller::OnDestroy() { CountDown::OnGameStart().RemoveOwner(this); }

int Controller::capacity() const { return static_cast<int>(reserveSlots_.size()); }

// Gives null for a missing parent or an index out of range, so callers test the result and play on
// without the picture.
GameObject* Controller::ReservePicture(int index) const {
  GameObject* parent = reservedParent.get();
  if (!parent || index < 0 || index >= parent->transform().childCount()) return nullptr;
  return &parent->transform().GetChild(index)->gameObject();
}

void Controller::StartGame() {
  // A second countdown event must not start a second EnemyMovement, which would move the same
  // rival.
  if (gameStarted || gameFinished) return;
  if (Hand* h = hand.get()) {
    h->gameObject().SetActive(true);
    h->ClickStatic();
  }
  gameStarted = true;
  StartRoutine(EnemyMovement());
}

void Controller::Update2() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    // Only the start of a touch counts, so a finger held down throws one ball.
    if (t.phase != TouchPhase::Began || OnButton(t.fingerId)) continue;
    const Arrow* a = arrow.get();
    if (!a) return;
    // fmod keeps the sign, so the angle is lifted into 0 to 360 afterwards: -14 becomes 346, the
    // same direction.
    float degrees = std::fmod(a->angle(), 360.0f);
    if (degrees < 0) degrees += 360;
    ThrowBall(degrees * kDeg2Rad);
  }
}

void Controller::ThrowBall(float angle) {
  if (reservedBalls <= 0 || !gameStarted || gameFinished) return;
  // The hint has done its work at the first throw; later throws find the handle empty.
  if (Hand* h = hand.get()) Destroy(h->gameObject());
  ManagerSound::PlayEffect(throwBall);
  if (GameObject* model = ball.get()) {
    GameObject& thrown = Instantiate(*model);
    thrown.name = "ThrownBall";
    thrown.SetActive(true);
    if (auto* body = thrown.GetComponent<Rigidbody2D>())
      body->AddImpulse(Vector2{std::cos(angle), std::sin(angle)} * ballVel);
  }
  const int n = capacity();
  // The first throw from a full reserve sets the refill going; it runs until full.
  if (reservedBalls >= n && !refill_.IsRunning()) refill_ = StartRoutine(RefillBall());
  // Pictures go from the front: with a capacity of 3, a full reserve hides index 0 and the last
  // ball hides index 2.
  if (GameObject* picture = ReservePicture(n - reservedBalls)) picture->SetActive(false);
  --reservedBalls;
}

Routine Controller::RefillBall() {
  Handle<Controller> self(this);
  // ThrowBall starts this routine before it takes the ball off the count. The wait lets it finish;
  // with the reserve still full the loop would end at once.
  co_await NextFrame{};
  while (self && self->reservedBalls < self->capacity()) {
    // The drop below is waited for as well, so successive balls come at least refillTime +
    // kDropTime apart, 1.75 s with the defaults.
    co_await Seconds{static_cast<double>(self->refillTime)};
    if (!self) co_return;
    const int n = self->capacity();
    if (self->reservedBalls >= n) break;
    // The reverse of the throw's order, so the picture hidden last returns first: with a capacity
    // of 3, an empty reserve refills index 2, and one holding two balls refills index 0.
    const int index = n - 1 - self->reservedBalls;
    GameObject* picture = self->ReservePicture(index);
    const Vector3 slot = self->reserveSlots_[static_cast<size_t>(index)];
    // The ball is in the reserve from the moment it shows: a throw while it
    // drops into place takes this one, the first of the reserve.
    ++self->reservedBalls;
    ManagerSound::PlayEffect(self->refillSound);
    if (picture) {
      picture->SetActive(true);
      picture->transform().SetLocalPosition(slot + Vector3{0, self->refillDrop, 0});
    }
    // The picture may be destroyed during the drop, so it is tested through a handle on each
    // frame.
    Handle<GameObject> shown(picture);
    float t = 0;
    while (t < kDropTime) {
      co_await NextFrame{};
      if (!self) co_return;
      t += Time::deltaTime;
      const float k = std::clamp(t / kDropTime, 0.0f, 1.0f);
      // The squared k makes the ball speed up as it falls: halfway through the time it still has
      // 0.75 of refillDrop to go.
      if (shown) shown->transform().SetLocalPosition(slot + Vector3{0, self->refillDrop * (1 - k * k), 0});
    }
    if (shown) shown->transform().SetLocalPosition(slot);
  }
}

void Controller::BallInHall(int points) {
  if (gameFinished || points <= 0) return;  // no score after the finish
  // One routine at a time moves the dinosaur. Points that arrive during a move add up in
  // nextScore, and ScorePoints takes them as its next stretch.
  if (scoringMove.IsRunning())
    nextScore += points;
  else
    scoringMove = StartRoutine(ScorePoints(points));
}

Routine Controller::ScorePoints(int points) {
  Handle<Controller> self(this);
  Play(self->player.get(), "run", true);
  for (;;) {
    SkeletonAnimation* dino = self->player.get();
    if (!dino) co_return;
    const Vector3 from = dino->transform().position();
    const Vector3 target{from.x + self->playerMove * static_cast<float>(points), from.y, 0};
    // Speed is constant, so time grows with the points: 2 points at 0.55 make 1.1 units and take
    // 1.1 s.
    const float duration = std::abs(target.x - from.x) / kRunSpeed;
    float t = 0;
    while (t < duration) {
      co_await NextFrame{};
      if (!self || !self->player) co_return;
      t += Time::deltaTime;
      self->player->transform().SetPosition(Vector3::Lerp(from, target, std::clamp(t / duration, 0.0f, 1.0f)));
    }
    // Lands exactly on the target, so the next stretch starts from a position free of frame
    // rounding.
    self->player->transform().SetPosition(target);
    if (target.x >= self->xWin && !self->gameFinished) {
      self->End(true);
      co_return;
    }
    if (self->nextScore > 0 && !self->gameFinished) {
      points = self->nextScore;  // the points that came in on the way: the dinosaur runs on
      self->nextScore = 0;
      continue;
    }
    break;
  }
  // A race that ended while the dinosaur ran gets its answer now.
  if (self->gameFinished)
    self->React();
  else
    Play(self->player.get(), "idle", true);
}

Routine Controller::EnemyMovement() {
  Handle<Controller> self(this);
  SkeletonAnimation* rival = self->enemyDino.get();
  if (!rival) co_return;
  const Vector3 from = rival->transform().position();
  // The finish mirrors the start about x = 0. From -4 to 4 with velocity 0.5 the duration is 4 /
  // 0.5 = 8 s for 8 units.
  const Vector3 to{-from.x, from.y, from.z};
  // The lower bound keeps a zero or negative velocity from dividing by zero or giving a negative
  // time.
  const float duration = std::abs(from.x) / std::max(self->velocity, 1e-3f);
  Play(rival, "slow", true);
  float t = 0;
  while (t < duration) {
    co_await NextFrame{};
    if (!self || !self->enemyDino) co_return;
    t += Time::deltaTime;
    self->enemyDino->transform().SetPosition(Vector3::Lerp(from, to, std::clamp(t / duration, 0.0f, 1.0f)));
  }
  self->enemyDino->transform().SetPosition(to);
  // A race already decided is not ended again when the rival arrives.
  if (!self->gameFinished) self->End(false);
}

void Controller::End2() {
  // While a scoring move runs it controls the player's animation, and a reaction started here
  // would cut into the run.
  if (!scoringMove.IsRunning()) React();
}

void Controller::React() {
  SkeletonAnimation* dino = player.get();
  SkeletonAnimation* rival = enemyDino.get();
  if (victory) {
    if (dino) {
      // The reaction plays once and the queued idle loop follows it, so the rig does not freeze on
      // the last frame.
      dino->SetAnimation(0, "ok2", false);
      dino->AddAnimation(0, "idle", true);
    }
    Play(rival, "idle", true);
    return;
  }
  // A gentle answer to a lost race: a little sigh, then a smile again, and
  // Orrin cheers for another go.
  if (dino) {
    dino->SetAnimation(0, "wrong", false);
    dino->AddAnimation(0, "idle", true);
  }
  if (rival) {
    rival->SetAnimation(0, "ok", false);
    rival->AddAnimation(0, "idle", true);
  }
  // The voice is optional: without a Main instance, or with an empty list, the animations play
  // alone.
  if (Main* main = Main::Instance(); main && !main->wrongLevelVoiceOrrin.empty()) {
    const auto& voices = main->wrongLevelVoiceOrrin;
    ManagerSound::PlayEffect(voices[static_cast<size_t>(Random::Range(0, static_cast<int>(voices.size())))]);
  }
}

void Controller::Restart2() {
  // Loading the scene again rebuilds the whole play, so no field is reset here. When an ads
  // manager exists, the reload is handed to it as a callback instead of being called directly.
  auto reload = [] { ManagerScenes::LoadScene("DinoRace"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

}  // namespace DinoRace
