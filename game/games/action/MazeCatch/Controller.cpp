#include "game/games/action/MazeCatch/Controller.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/action/MazeCatch/LevelCreator.h"
#include "game/games/action/MazeCatch/MazeGrumble.h"
#include "game/progress/Main.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace MazeCatch {
namespace {

constexpr int kCoins = 50;
constexpr float kFlightGrowth = 1.25f;  // a caught glimmet starts its flight this much bigger
constexpr int kFlightOrder = 20;        // over the maze, the hero and the box
constexpr float kHandReach = 2;         // world units the hand drags to the hero's right
constexpr float kHandTravel = 1, kHandHold = 0.5f;

Vector3 Flat(Vector3 v) { return {v.x, v.y, 0}; }

}  // namespace

void Controller::Awake() {
  MazeGrumble::cc() = Handle<Controller>(this);
  LevelCreator::cc() = Handle<Controller>(this);
  // Each round needs a maze no earlier round used: with fewer templates than
  // rounds the play could never finish, so it gets as many rounds as mazes.
  if (static_cast<int>(levels.size()) < iterations) {
    Log::Warning("MazeCatch: " + std::to_string(levels.size()) + " maze templates for " + std::to_string(iterations) +
                 " rounds; playing " + std::to_string(levels.size()));
    iterations = static_cast<int>(levels.size());
  }
  mazeIndexUsed.assign(static_cast<size_t>(std::max(iterations, 0)), -1);
}

void Controller::Start2() {
  SelectLevel();
  playing = true;
}

bool Controller::RepeatedMaze(int index) const {
  for (int i = 0; i < currentLevel && i < static_cast<int>(mazeIndexUsed.size()); ++i)
    if (mazeIndexUsed[static_cast<size_t>(i)] == index) return true;
  return false;
}

void Controller::SelectLevel() {
  // After the last maze the play is over: there is no round left to draw for.
  if (currentLevel < 0 || currentLevel >= static_cast<int>(mazeIndexUsed.size())) return;
  // A uniform draw among the templates not used yet, so it always ends.
  std::vector<int> unused;
  for (int i = 0; i < static_cast<int>(levels.size()); ++i)
    if (levels[static_cast<size_t>(i)] && !RepeatedMaze(i)) unused.push_back(i);
  if (unused.empty()) return;
  const int pick = unused[static_cast<size_t>(Random::Range(0, static_cast<int>(unused.size())))];
  mazeIndexUsed[static_cast<size_t>(currentLevel)] = pick;
  GameObject& copy = Instantiate(*levels[static_cast<size_t>(pick)]);
  copy.name = "Maze";
  copy.SetActive(true);
  currLvl = Handle<GameObject>(copy);
  ++mazeSerial_;
  Log::Info("MazeCatch: maze " + std::to_string(pick) + " for round " + std::to_string(currentLevel + 1));
}

void Controller::SetPositions(Vector2 playerPos, const std::vector<Vector2>& glimmetsPos) {
  if (Rigidbody2D* anchor = springAnchor.get()) anchor->SetPosition(playerPos);
  if (Rigidbody2D* hero = player.get()) {
    hero->SetPosition(playerPos);
    hero->SetVelocity({});
  }
  for (size_t i = 0; i < glimmetsPos.size() && i < compies.size(); ++i) {
    MazeGrumble* g = compies[i].get();
    if (!g) continue;
    g->gameObject().SetActive(true);
    g->Place(glimmetsPos[i]);
  }
  Hand* h = hand.get();
  const Camera* cam = Camera::main();
  if (h && cam) {
    const Vector2 from = cam->WorldToDesignPoint(playerPos);
    const Vector2 to = cam->WorldToDesignPoint(playerPos + Vector2{kHandReach, 0});
    h->HoldAndTravel({from.x, from.y, 0}, {to.x, to.y, 0}, kHandTravel, kHandHold);
  }
}

SpringJoint2D* Controller::Spring() const {
  Rigidbody2D* hero = player.get();
  return hero ? hero->gameObject().GetComponent<SpringJoint2D>() : nullptr;
}

Vector2 Controller::AnchorFor(Vector2 finger) const {
  const Rigidbody2D* hero = player.get();
  if (!hero) return finger;
  const Vector2 from = hero->position();
  const Vector2 d = finger - from;
  const float length = d.Length();
  if (length < 1e-4f) return from;  // a finger on the hero itself: no pull
  return from + d * (std::clamp(length, minSpringDistance, maxSpringDistance) / length);
}

void Controller::Update2() {
  if (Input::GetMouseButtonDown(0)) {
    if (SpringJoint2D* spring = Spring()) spring->SetEnabled(true);
    if (Hand* h = hand.get()) Destroy(h->gameObject());
  }
  if (!playing || !Input::GetMouseButton(0)) return;
  Rigidbody2D* anchor = springAnchor.get();
  if (!anchor) return;
  anchor->SetPosition(AnchorFor(Input::pointerWorldPosition()));
  if (Rigidbody2D* hero = player.get()) hero->WakeUp();
}

void Controller::CatchGlimmet(MazeGrumble& glimmet) {
  const Vector3 at = glimmet.transform().position();
  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(kCoins, Flat(at), true);
  ManagerSound::PlayEffect(catchSound);
  // A catch while steering is off (the pause after a cleared maze) is for fun only.
  StartRoutine(Flight(Handle<MazeGrumble>(glimmet), playing ? mazeSerial_ : -1));
}

Routine Controller::Flight(Handle<MazeGrumble> glimmet, int maze) {
  Handle<Controller> self(this);
  if (!glimmet) co_return;
  const Vector3 endSize = glimmet->transform().localScale();
  const Vector3 startSize = endSize * kFlightGrowth;
  const Vector3 start = Flat(glimmet->transform().position());
  const Vector3 end = self->boxAnim ? Flat(self->boxAnim->transform().position()) : start;
  const float bow = end.y < start.y ? self->offsetY : -self->offsetY;
  const Vector3 middle{(start.x + end.x) / 2, start.y + bow, 0};
  if (SpriteRenderer* p = glimmet->picture.get()) p->sortingOrder += kFlightOrder;
  const float half = self->compyAnimTime * 0.5f;

  // Two halves of `half` seconds, each on game time from the next frame, as
  // timed progress runs: x moves evenly, y and the size follow the curves.
  for (int leg = 0; leg < 2; ++leg) {
    const Vector3 from = leg == 0 ? start : middle, to = leg == 0 ? middle : end;
    float t = 0;
    do {
      co_await NextFrame{};
      if (!self || !glimmet) co_return;
      t += Time::deltaTime;
      const float f = half > 0 ? t / half : 1;
      const float k = std::clamp(f, 0.0f, 1.0f);
      const AnimationCurve& curve = leg == 0 ? self->movingCurve : self->accelerar;
      const float c = curve.Evaluate(f);
      if (leg == 0) glimmet->transform().SetLocalScale(startSize + (endSize - startSize) * c);
      glimmet->transform().SetPosition(
          {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * std::clamp(c, 0.0f, 1.0f), 0});
    } while (t < half);
  }
  if (!self || !glimmet) co_return;
  glimmet->transform().SetLocalScale(endSize);
  if (SpriteRenderer* p = glimmet->picture.get()) p->sortingOrder -= kFlightOrder;
  self->Collected(*glimmet, maze);
}

void Controller::Collected(MazeGrumble& glimmet, int maze) {
  glimmet.gameObject().SetActive(false);
  if (Animator* box = boxAnim.get()) box->Play("Collect");
  ManagerSound::PlayEffect(collectSound);
  // Only catches made in the maze still on screen count, and only up to the
  // third: a glimmet more, or one caught in the pause, is just a bonus.
  if (gameFinished || maze != mazeSerial_ || glimmetCount >= kCatchesPerMaze) return;
  ++glimmetCount;
  if (glimmetCount == kCatchesPerMaze) {
    playing = false;
    Next();
    if (ProgressBar* bar = progressBar.get())
      bar->SetAmount(static_cast<float>(currentLevel) / static_cast<float>(std::max(iterations, 1)));
  }
  // The hero cheers each catch; on the last the end of the play speaks instead.
  if (Main* main = Main::Instance()) main->OnAnswerGoodLevel(this, !gameFinished);
  if (Wallet* wallet = Wallet::instance().get())
    if (Animator* box = boxAnim.get()) wallet->StarsExplosion(kCoins, Flat(box->transform().position()), true);
}

void Controller::ShowHero(bool shown) {
  Rigidbody2D* hero = player.get();
  if (!hero || hero->transform().childCount() == 0) return;
  hero->transform().GetChild(0)->gameObject().SetActive(shown);
}

void Controller::Next2() { StartRoutine(NextLevelRoutine()); }

Routine Controller::NextLevelRoutine() {
  Handle<Controller> self(this);
  self->ShowHero(false);
  self->playing = false;
  co_await Seconds{static_cast<double>(self->mazePause)};
  if (!self) co_return;
  Destroy(self->currLvl.get());
  self->currLvl = {};
  self->glimmetCount = 0;
  if (Rigidbody2D* hero = self->player.get()) hero->gameObject().SetActive(true);
  self->playing = true;
  self->ShowHero(true);
  self->SelectLevel();
}

void Controller::Restart2() {
  auto reload = [] { ManagerScenes::LoadScene("MazeCatch"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

}  // namespace MazeCatch
