/*
 * Runs a game of sums in which the player answers by putting radishes on a cloud. A radish comes
 * into a finger through CreateRaddish or BeginDrag, Update2 moves it, and its arrivals and
 * departures keep userResult up to date. CheckAnswer compares that count with the sum; a right one
 * starts EatBoris, which empties the cloud and calls Next, and Next2 draws another sum. While
 * butBlocked is set no radish can be taken and no answer checked. sumNumber tells radishes counted
 * for an earlier sum from those of the present one.
 */
#include "game/games/puzzle/Operations/Controller.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerSpaces.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/puzzle/Operations/PacifierOperation.h"
#include "game/games/puzzle/Operations/RaddishButt.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace Operations {
namespace {

// A sum below 2 would need an addend of 0, which has no dot picture.
constexpr int kSmallestSum = 2;
// Draws of a first addend not asked yet before one asked already is taken
// (a game longer than the addends it can ask).
constexpr int kFreshDraws = 100;

// The idle loop is queued behind the single run, so the figure does not stay in its last pose.
void PlayOnce(SkeletonAnimation* a, const char* animation) {
  if (!a) return;
  a->SetAnimation(0, animation, false);
  a->AddAnimation(0, "idle", true, 0);
}

Vector3 ViewCentre() {
  const Camera* camera = Camera::main();
  if (!camera) return {};
  Vector3 p = camera->transform().position();
  return {p.x, p.y, 0};
}

}  // namespace

// Radishes are copied from a model while the game runs; they reach the controller through these
// shared handles.
void Controller::Awake() {
  PacifierOperation::cc() = Handle<Controller>(this);
  RaddishButt::cc() = Handle<Controller>(this);
}

void Controller::Start2() {
  // One slot for each round and at least one. The 0 of an unused slot matches no addend, as
  // addends start at 1.
  pastSums.assign(static_cast<size_t>(std::max(iterations, 1)), 0);
  if (Hand* h = hand.get()) {
    const Camera* camera = Camera::main();
    GameObject* cloud = answerFeeder.get();
    if (camera && cloud) {
      Vector2 to = camera->WorldToDesignPoint(cloud->transform().position());
      h->HoldAndTravel(h->position(), {to.x, to.y, 0}, 2, 0.5f);
    }
  }
  NewSum();
}

// Compares first addends only, which is what pastSums holds: once 3 + 2 was asked, 3 + 5 counts as
// a repeat. Only rounds before currentLevel are looked at.
bool Controller::HasRepitedNums(int num) const {
  for (size_t i = 0; i < pastSums.size() && static_cast<int>(i) < currentLevel; ++i)
    if (pastSums[i] == num) return true;
  return false;
}

void Controller::NewSum() {
  // A minResult of 1 becomes 2, and a maxResult below the lowest sum is raised to it, so the range
  // is never turned round.
  const int lowest = std::max(minResult, kSmallestSum);
  const int highest = std::max(maxResult, lowest);
  operation = Lumora::Operations::Addition(lowest, highest, 1, highest);
  for (int draw = 0; draw < kFreshDraws && HasRepitedNums(operation.x); ++draw)
    operation = Lumora::Operations::Addition(lowest, highest, 1, highest);
  Log::Info(operation.ToString());
  // From here on, radishes whose countedIn holds the old number no longer belong to the count,
  // which starts again at 0.
  ++sumNumber;
  userResult = 0;
  if (currentLevel >= 0 && currentLevel < static_cast<int>(pastSums.size()))
    pastSums[static_cast<size_t>(currentLevel)] = operation.x;
  UpdateOperationText();
}

void Controller::ShowDots(TextRenderer* label, int n) {
  if (!label) return;
  // The old dots go before n is tested, so a call with 0 just clears the label.
  for (Transform* child : label->transform().children()) Destroy(child->gameObject());
  if (n < 1 || n > static_cast<int>(dots.size())) return;
  GameObject* model = dots[static_cast<size_t>(n - 1)].get();
  if (!model) return;
  GameObject& copy = Instantiate(*model, &label->transform());
  // The copy takes the model's offset from its parent as its offset from the label.
  copy.transform().SetLocalPosition(model->transform().localPosition());
  copy.SetActive(true);
}

void Controller::UpdateOperationText() {
  if (TextRenderer* t = operationFirstText.get()) t->text = std::to_string(operation.x);
  if (TextRenderer* t = operationSecondText.get()) t->text = std::to_string(operation.y);
  if (TextRenderer* t = resultText.get()) t->text = "0";
  ShowDots(operationFirstText.get(), operation.x);
  ShowDots(operationSecondText.get(), operation.y);
  ShowDots(resultText.get(), 0);
  StartRoutine(PlayAudio());
}

void Controller::UpdateResult() {
  // While blocked the shown number stands still, though userResult may go on changing.
  if (butBlocked) return;
  if (TextRenderer* t = resultText.get()) t->text = std::to_string(userResult);
  ShowDots(resultText.get(), userResult);
}

Routine Controller::PlayAudio() {
  Handle<Controller> self(this);
  co_await NextFrame{};
  auto say = [self](int n) {
    if (n >= 1 && n <= static_cast<int>(self->numbers.size()))
      ManagerSound::PlayNarration(self->numbers[static_cast<size_t>(n - 1)]);
  };
  say(self->operation.x);
  co_await Seconds{0.025};
  if (self->plus) ManagerSound::PlayNarration(self->plus);
  co_await Seconds{0.025};
  say(self->operation.y);
}

void Controller::CreateRaddish(int pointerId, Vector3 at) {
  if (butBlocked || gameFinished || userResult >= kMaxRadishes || currRaddish) return;
  GameObject* model = raddishObj.get();
  if (!model) return;
  GameObject& radish = Instantiate(*model);
  radish.transform().SetPosition({at.x, at.y, 0});
  radish.SetActive(true);
  auto* r = radish.GetComponent<PacifierOperation>();
  if (!r) return;
  // The finger pressed the button and not the new radish, so the drag is set up here instead of
  // through BeginDrag.
  r->isDragging = true;
  currRaddish = Handle<PacifierOperation>(r);
  currPointer = pointerId;
}

bool Controller::BeginDrag(PacifierOperation& radish, int pointerId) {
  if (butBlocked || gameFinished || currRaddish) return false;
  // A parked radish leaves its place and follows the finger in the world.
  radish.transform().SetParent(nullptr, true);
  radish.isDragging = true;
  currRaddish = Handle<PacifierOperation>(radish);
  currPointer = pointerId;
  return true;
}

void Controller::ReleaseHeld() {
  PacifierOperation* r = currRaddish.get();
  // Emptied before MouseUp runs, so anything it sets off already finds no radish held.
  currRaddish = {};
  if (r) r->MouseUp();
}

void Controller::Update2() {
  PacifierOperation* r = currRaddish.get();
  if (!r) return;
  const InputSystem* input = InputSystem::Current();
  const PointerState* finger = input ? input->pointer(currPointer) : nullptr;
  if (finger) {
    if (auto world = PointerSpaces::WindowToWorld(finger->position))
      r->transform().SetPosition({world->x, world->y, 0});
  }
  // A pointer that is no longer there counts as let go. The move comes first, so the radish is
  // dropped at the finger's latest position.
  if (!finger || !finger->pressed) ReleaseHeld();
}

// A place is free when it has no child. BeginDrag unparents a radish that is lifted again, which
// frees its place.
GameObject* Controller::SetPos() {
  for (auto& place : cloudPos)
    if (GameObject* p = place.get(); p && p->transform().children().empty()) return p;
  return nullptr;
}

void Controller::RadishArrived(PacifierOperation& radish) {
  radish.onCloud = true;
  radish.countedIn = sumNumber;
  ++userResult;
  UpdateResult();
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION, 0);
  if (userResult >= 1 && userResult <= static_cast<int>(numbers.size()))
    ManagerSound::PlayNarration(numbers[static_cast<size_t>(userResult - 1)]);
}

void Controller::RadishLeft(PacifierOperation& radish) {
  radish.onCloud = false;
  // Counted for a sum that is over: this sum never counted it.
  if (radish.countedIn != sumNumber) return;
  --userResult;
  UpdateResult();
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION, 0);
  // Going down, counts are spoken only from 2: from 3 to 2 the two is said, from 2 to 1 nothing
  // is. An arrival speaks from 1.
  if (userResult >= 2 && !butBlocked && userResult <= static_cast<int>(numbers.size()))
    ManagerSound::PlayNarration(numbers[static_cast<size_t>(userResult - 1)]);
}

void Controller::CheckAnswer() {
  if (butBlocked || gameFinished) return;
  if (Hand* h = hand.get()) Destroy(h->gameObject());
  // ReleaseHeld parks a radish held over the cloud under a free place, which is where EatBoris
  // looks for radishes; one held elsewhere is destroyed.
  if (userResult == operation.z) {
    // A radish still in a finger over the cloud is counted: it is eaten too.
    ReleaseHeld();
    butBlocked = true;
    StartRoutine(EatBoris());
    Answer(true);
    ManagerSound::StopType(ManagerSound::TYPE_NARRATION, 0);
    if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(50, ViewCentre(), true);
    PlayOnce(hollis.get(), "ok");
  } else {
    Answer(false);
    PlayOnce(hollis.get(), "wrong");
  }
}

Routine Controller::EatBoris() {
  Handle<Controller> self(this);
  self->butBlocked = true;
  Handle<SkeletonAnimation> eater = self->borisAnim;
  if (!eater) {
    self->Next();
    self->butBlocked = false;
    co_return;
  }
  eater->SetAnimation(0, "walk", true);
  const Vector3 home = eater->transform().position();
  const float start = home.x, end = start - self->eaterWalk;
  // The walk lasts one second. The end is tested after the position is set, so the last step lands
  // exactly on end.
  for (float t = 0;; t += Time::deltaTime) {
    if (!eater) co_return;
    const float k = std::clamp(t, 0.0f, 1.0f);
    eater->transform().SetPosition({start + (end - start) * k, home.y, 0});
    if (t >= 1) break;
    co_await NextFrame{};
  }
  eater->AddAnimation(0, "eatdown", true, 0);
  co_await Seconds{0.25};
  // Collected before the first one is eaten, because each Destroy changes the places' children.
  // The handles show after each wait whether a radish still exists.
  std::vector<Handle<GameObject>> radishes;
  for (auto& place : self->cloudPos)
    if (GameObject* p = place.get())
      for (Transform* child : p->transform().children()) radishes.emplace_back(child->gameObject());
  for (auto& radish : radishes) {
    co_await Seconds{0.33};
    if (!radish) continue;
    ManagerSound::PlayEffect(self->eat);
    if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(50, radish->transform().position(), true);
    Destroy(*radish);
  }
  if (eater) eater->AddAnimation(0, "walk_reverse", true, 0);
  self->butBlocked = false;  // the next sum's count shows from the start
  self->Next();
  // Blocked again for the walk back, so the new sum can be seen but not yet answered.
  self->butBlocked = true;
  for (float t = 0;; t += Time::deltaTime) {
    // Leaves only the loop, so butBlocked is still cleared below.
    if (!eater) break;
    const float k = std::clamp(t, 0.0f, 1.0f);
    eater->transform().SetPosition({end + (start - end) * k, home.y, 0});
    if (t >= 1) break;
    co_await NextFrame{};
  }
  if (eater) eater->SetAnimation(0, "idle", true);
  self->butBlocked = false;
}

void Controller::Next2() {
  // The cast keeps the fraction: round 2 of 8 gives 0.25, where whole numbers would give 0.
  if (ProgressBar* bar = progressBar.get())
    bar->SetAmount(static_cast<float>(currentLevel) / static_cast<float>(iterations));
  NewSum();
}

void Controller::End2() {
  if (ProgressBar* bar = progressBar.get()) bar->SetAmount(1);
}

void Controller::Restart2() {
  auto reload = [] { ManagerScenes::LoadScene("Operations"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

}  // namespace Operations
