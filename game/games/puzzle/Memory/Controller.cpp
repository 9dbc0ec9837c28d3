/*
 * Deals pictures onto the card places in pairs, judges each two cards turned up and moves the
 * board from one round's framing to the next. Start2 shuffles the pictures and zooms to the first
 * framing; the first deal waits for that zoom to end. FlipCard keeps the first card of a try in
 * lastFliped and lastPos and settles the try on its second call. A finished round goes through
 * Next and NextLevel back to CreateCards, which clears what the last round left.
 */
#include "game/games/puzzle/Memory/Controller.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/puzzle/Memory/Card.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/Wallet.h"
#include "game/services/Utils.h"

using namespace engine;

namespace Memory {
namespace {

constexpr int kStarBurst = 10;

Vector3 DesignPoint(Vector3 world) {
  Camera* camera = Camera::main();
  Vector2 p = camera ? camera->WorldToDesignPoint(world) : Vector2{};
  return {p.x, p.y, 0};
}

}  // namespace

// Null for a position out of range, for an empty handle and for an object without a Card, so loops
// over the places can skip gaps.
Card* Controller::CardAt(int pos) const {
  if (pos < 0 || static_cast<size_t>(pos) >= cards.size()) return nullptr;
  GameObject* g = cards[static_cast<size_t>(pos)].get();
  return g ? g->GetComponent<Card>() : nullptr;
}

void Controller::Start2() {
  Lumora::Utils::ShuffleArray(images);
  // Without framings the target is the board's own scale and position, so the zoom leaves an
  // evenly scaled board where it is.
  ConfigValues first = configValues.empty() ? ConfigValues{transform().localScale().x, transform().localPosition()}
                                            : configValues.front();
  Handle<Controller> self(this);
  StartRoutine(CameraZoomOut(zoomOutTime, first, [self] {
    if (Controller* c = self.get(); c && !c->levels.empty()) c->CreateCards(c->levels.front());
  }));
}

void Controller::CreateCards(int n) {
  const int places = static_cast<int>(cards.size());
  int count = std::clamp(n, 0, places);
  if (count % 2 != 0) {
    // The scene refuses odd rounds; one slipping through leaves a card out
    // rather than dealing it without a partner.
    Log::Warning("Memory: " + std::to_string(count) + " cards cannot all be paired; one is left out");
    --count;
  }
  dealt = count;
  pairsFound = 0;
  // A card still waiting for its partner must not be matched with one of the new round.
  lastFliped = -1;
  lastPos = -1;
  std::vector<int> list;
  for (int i = 0; i < places; ++i) {
    Card* card = CardAt(i);
    if (!card) continue;
    if (i < count) {
      card->gameObject().SetActive(true);
      list.push_back(i);
    } else {
      card->Hide();
      card->gameObject().SetActive(false);
    }
  }
  if (images.empty()) {
    Log::Error("Memory: no card pictures");
    return;
  }
  std::string pairs;
  int id = 0, lastA = -1, lastB = -1;
  Handle<Controller> self(this);
  // The first place is erased before the second is drawn, so a card cannot become its own partner.
  // From {0, 1, 2, 3}, k = 2 takes place 2; a second k = 2 then takes place 3.
  while (list.size() >= 2) {
    int k = Random::Range(0, static_cast<int>(list.size()));
    const int a = list[static_cast<size_t>(k)];
    list.erase(list.begin() + k);
    k = Random::Range(0, static_cast<int>(list.size()));
    const int b = list[static_cast<size_t>(k)];
    list.erase(list.begin() + k);
    for (int place : {a, b})
      if (Card* card = CardAt(place)) card->SetImage(id, place, images[static_cast<size_t>(id)], self);
    pairs += " Card" + std::to_string(a) + "+Card" + std::to_string(b);
    // Numbering starts at 0 in each round and wraps: with 3 pictures a fourth pair gets 0 again,
    // and FlipCard, which compares only ids, matches any two of those four cards.
    id = (id + 1) % static_cast<int>(images.size());
    lastA = a;
    lastB = b;
  }
  Log::Info("Memory: " + std::to_string(count) + " cards dealt, pairs" + pairs);
  // The hand shows a real pair.
  Hand* h = hand.get();
  // lastA is -1 if no pair was dealt. Otherwise both places come from list, which holds only
  // places with a Card, so the lookups below are not tested.
  if (!h || lastA < 0) return;
  h->gameObject().SetActive(true);
  h->ClickTravelClick(DesignPoint(CardAt(lastA)->transform().position()),
                      DesignPoint(CardAt(lastB)->transform().position()));
}

int Controller::OpenCards() const {
  int open = 0;
  for (size_t i = 0; i < cards.size(); ++i)
    if (const Card* c = CardAt(static_cast<int>(i));
        c && c->gameObject().activeInHierarchy() && !c->hidden && !c->blocked)
      ++open;
  return open;
}

void Controller::FlipCard(int id, int pos) {
  if (Hand* h = hand.get()) Destroy(h->gameObject());  // gone for the rest of the game
  // With the handle empty, later deals end before the hint.
  hand.Reset();
  if (gameFinished) return;
  // Picture ids start at 0, so -1 can stand for no card waiting.
  if (lastFliped == -1) {
    lastFliped = id;
    lastPos = pos;
    return;
  }
  Card* first = CardAt(lastPos);
  Card* second = CardAt(pos);
  if (id == lastFliped) {
    for (Card* c : {first, second})
      if (c) {
        c->Action();
        c->blocked = true;  // found: out of play
      }
    ++pairsFound;
    // Done when every dealt card is found: the count asked for may be more
    // than there were places for.
    if (pairsFound * 2 >= dealt) {
      AddScore(pointsPair + pointsLevel);
      pairsFound = 0;
      if (SkeletonAnimation* a = anim.get()) {
        a->SetAnimation(0, "ok", false);
        a->AddAnimation(0, "idle", true, 0);
      }
      Next();
      if (ProgressBar* b = bar.get())
        b->SetAmount(static_cast<float>(currentLevel) / static_cast<float>(std::max(iterations, 1)));
    } else {
      AddScore(pointsPair);
    }
    if (Wallet* wallet = Wallet::instance().get())
      for (Card* c : {first, second})
        if (c) wallet->StarsExplosion(kStarBurst, c->transform().position(), true);
  } else {
    Answer(false);
    // The routine gets its own copies of the places, so clearing lastPos below does not disturb it
    // during its wait.
    StartRoutine(TurnBackOnError(lastPos, pos));
  }
  lastFliped = -1;
  lastPos = -1;
}

Routine Controller::TurnBackOnError(int card1, int card2) {
  Handle<Controller> self(this);
  co_await Seconds{static_cast<double>(waitTimeOnError)};
  for (int place : {card1, card2})
    if (Card* c = self->CardAt(place); c && !c->blocked) c->StartRoutine(c->Flip(c->flipCoverTime, false, {}));
}

// Moves the board, not the camera. With a time of 0.8 and 0.2 elapsed, k is 0.25, and a scale
// going from 1.15 to 0.95 stands at 1.10.
Routine Controller::CameraZoomOut(float time, ConfigValues value, std::function<void()> a) {
  Handle<Controller> self(this);
  const Vector3 fromScale = transform().localScale();
  const Vector3 fromPos = transform().localPosition();
  const Vector3 toScale{value.scale, value.scale, value.scale};
  float elapsed = 0;
  while (elapsed < time) {
    const float k = Mathf::Clamp01(elapsed / time);
    self->transform().SetLocalScale(Vector3::Lerp(fromScale, toScale, k));
    self->transform().SetLocalPosition(Vector3::Lerp(fromPos, value.position, k));
    elapsed += Time::deltaTime;
    co_await NextFrame{};
  }
  // The loop ends before k is sure to have reached 1, so the target is set exactly here. A time of
  // 0 skips the loop and jumps straight to it.
  self->transform().SetLocalScale(toScale);
  self->transform().SetLocalPosition(value.position);
  if (a) a();
}

void Controller::Next2() { StartRoutine(NextLevel()); }

Routine Controller::NextLevel() {
  Handle<Controller> self(this);
  co_await Seconds{1.0};
  if (self->levels.empty()) co_return;
  // Rounds past the end of the list repeat its last count: with {4, 6, 8, 12}, a currentLevel of 5
  // deals 12.
  const size_t round = std::min(static_cast<size_t>(self->currentLevel), self->levels.size() - 1);
  self->CreateCards(self->levels[round]);
  if (static_cast<size_t>(self->currentLevel) < self->configValues.size())
    self->StartRoutine(
        self->CameraZoomOut(self->zoomOutTime, self->configValues[static_cast<size_t>(self->currentLevel)], {}));
}

void Controller::End2() {
  if (ProgressBar* b = bar.get()) b->SetAmount(1);
}

void Controller::Restart2() {
  auto reload = [] { ManagerScenes::LoadScene("Memory"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

}  // namespace Memory
