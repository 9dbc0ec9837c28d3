/*
 * Runs the rounds of the traffic game: it puts a copy of a layout on the board, decides which
 * vehicle may move, and swaps a solved layout for another. `moving` holds the one vehicle in play
 * from Grab until Settled. `newLevel` shuts out touches from LevelCompleted until NextRound has
 * put out the next layout and waited a moment. The hand's lesson runs alongside and moves on from
 * Released.
 */
#include "game/games/action/RushHour/Controller.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/action/RushHour/Exit.h"
#include "game/games/action/RushHour/RushHourDrag.h"
#include "game/progress/Main.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace RushHour {
namespace {

// The hand works in design points, not world units. Without a main camera the result is the
// origin.
Vector3 ScreenPoint(Vector3 world) {
  const Camera* camera = Camera::main();
  if (!camera) return {};
  const Vector2 p = camera->WorldToDesignPoint(world);
  return {p.x, p.y, 0};
}

}  // namespace

void Controller::Awake() {
  RushHourDrag::cc() = Handle<Controller>(this);  // the exit reaches it the same way
}

void Controller::Start2() {
  diff = 1;
  // An index of 0 counts as drawn last, so the first random draw from a pool of several layouts
  // skips its first entry.
  lastID = 0;
  newLevel = false;
  lessonStep = 0;
  PutOnBoard(startLevel);
  ShowLesson();
}

// Plays on a copy, so the model stays as built and can be drawn again. When the layout or the
// board is gone it returns null and leaves `activeLevel` alone.
GameObject* Controller::PutOnBoard(const Handle<GameObject>& layout) {
  GameObject* model = layout.get();
  GameObject* onto = board.get();
  if (!model || !onto) return nullptr;
  GameObject& copy = Instantiate(*model, &onto->transform());
  copy.name = "Layout";
  copy.transform().SetLocalPosition(model->transform().localPosition());
  // The copy must be visible even if its model is kept switched off.
  copy.SetActive(true);
  activeLevel = Handle<GameObject>(copy);
  Log::Info("RushHour: layout '" + model->name + "'");
  return &copy;
}

void Controller::ShowLesson() {
  Hand* h = hand.get();
  if (!h || lessonStep >= lesson.size()) return;
  const Lesson& step = lesson[lessonStep];
  h->HoldAndTravel(ScreenPoint(step.from), ScreenPoint(step.to), 2, 0.5f);
}

bool Controller::Grab(RushHourDrag& vehicle) {
  // A layout being replaced (or the game over) takes no touches; and one
  // vehicle moves at a time.
  if (newLevel || gameFinished) return false;
  if (RushHourDrag* other = moving.get(); other && other != &vehicle) return false;
  // The vehicle in `moving` passes the test above, so this one turns away a second finger on it
  // and a press while it still slides.
  if (vehicle.isDragging || vehicle.sliding()) return false;
  moving = Handle<RushHourDrag>(vehicle);
  StartCarSound();
  return true;
}

// `moving` is not cleared here: the vehicle still has to slide onto its place, and others stay
// blocked until Settled.
void Controller::Released(RushHourDrag& vehicle) {
  // The lesson goes on with its next slide once its vehicle has been moved.
  if (lessonStep < lesson.size() && lesson[lessonStep].vehicle == vehicle.gameObject().name) {
    ++lessonStep;
    if (lessonStep < lesson.size()) ShowLesson();
  }
}

void Controller::Settled(RushHourDrag& vehicle) {
  // The comparison keeps a call from one vehicle from freeing the board while another is held.
  if (moving.get() == &vehicle) moving = {};
}

Vector3 Controller::GetClosestCell(Vector3 pos) const {
  return GetClosestCell(pos, [](Vector3) { return true; });
}

// Compares squared distances, which rank the same as true ones. For x 1.2 and points at 1 and 2 on
// the same row, 0.04 beats 0.64. If no point is accepted, the result is `pos` itself with z set to
// 0.
Vector3 Controller::GetClosestCell(Vector3 pos, const std::function<bool(Vector3)>& accepts) const {
  const Vector3 query{pos.x, pos.y, 0};
  Vector3 best = query;
  float bestDistance = -1;
  for (const Vector3& cell : cells) {
    if (!accepts(cell)) continue;
    const Vector3 d = cell - query;
    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
    if (bestDistance < 0 || distance < bestDistance) {  // strictly nearer: the earlier point wins a tie
      best = cell;
      bestDistance = distance;
    }
  }
  return best;
}

void Controller::StartCarSound() {
  if (carSounds.empty()) return;
  ManagerSound::PlayEffect(carSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(carSounds.size())))]);
}

void Controller::LevelCompleted() {
  // The exit's notice counts once per layout; repeats are dropped until NextRound clears the flag.
  if (newLevel) return;
  if (Animator* a = boardAnim.get()) a->Play("Correct");
  if (Hand* h = hand.get()) h->gameObject().SetActive(false);
  newLevel = true;
  Next();
  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(50);
  // The casts keep the fraction: 2 of 5 rounds gives 0.4, where whole numbers would give 0.
  if (ProgressBar* b = bar.get()) b->SetAmount(static_cast<float>(currentLevel) / static_cast<float>(iterations));
}

// Any difficulty other than 2 or 3 draws from the easy pool. An empty pool puts nothing on the
// board.
void Controller::NewLevel(int difficulty) {
  const std::vector<Handle<GameObject>>& pool = difficulty == 3   ? hardLevels
                                                : difficulty == 2 ? mediumLevels
                                                                  : easyLevels;
  if (pool.empty()) {
    Log::Warning("RushHour: no layout of difficulty " + std::to_string(difficulty));
    return;
  }
  // A different layout each time; a pool of one can only repeat it (the scene
  // refuses such a pool, so this is for other callers).
  int id = 0;
  if (pool.size() > 1) {
    // Draws again until the index differs from the last, which can end because the pool has at
    // least two entries. `lastID` is shared by the three pools.
    id = Random::Range(0, static_cast<int>(pool.size()));
    while (id == lastID) id = Random::Range(0, static_cast<int>(pool.size()));
  }
  lastID = id;
  PutOnBoard(pool[static_cast<size_t>(id)]);
}

void Controller::Next2() { StartRoutine(NextRound()); }

// Spans several seconds, so it reaches its members through a handle once it has waited.
Routine Controller::NextRound() {
  Handle<Controller> self(this);
  if (SkeletonAnimation* hero = playerAnim.get()) {
    hero->SetAnimation(0, "ok", false);
    hero->AddAnimation(0, "idle", true, 0);
  }
  if (Main* main = Main::Instance()) main->OnAnswerGoodLevel(this, true);
  ManagerSound::PlayEffect(carLeave);
  // The solved layout stays for these seconds so that the car can be seen driving out.
  co_await Seconds{3.0};
  Destroy(self->activeLevel);
  self->activeLevel = {};
  // The solved car may still be entered here; left in place, it could block every vehicle of the
  // new layout.
  self->moving = {};
  self->NewLevel(self->diff);
  co_await Seconds{1.0};
  self->newLevel = false;
}

// No round follows to clear the flag, so the board takes no more touches.
void Controller::End2() { newLevel = true; }

void Controller::Restart2() {
  auto reload = [] { ManagerScenes::LoadScene("RushHour"); };
  // The reload is handed to the ads as a callback; with no ads manager it runs at once.
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

}  // namespace RushHour
