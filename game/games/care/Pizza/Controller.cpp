/*
 * Runs a round of the pizza game from the wish to the verdict. Start2 picks a customer and
 * shuffles the bowls, breads and toppings; whatever lands first (the first three for toppings) is
 * the wish. DelayTienda then readies the door, OpenCocina swaps the shop for the kitchen, and
 * BackToShop returns with the filled bowl. CheckPizza scores it once and CheckEat plays the
 * customer's answer. The lists must keep their order after the shuffle, since scoring and hints
 * look things up by index. The remaining methods point the helping hand at the next step.
 */
#include "game/games/care/Pizza/Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/care/Pizza/Ingredient.h"
#include "game/games/care/Pizza/Masa.h"
#include "game/games/care/Pizza/PizzaOnBoard.h"
#include "game/games/care/Pizza/ShopFeeder.h"
#include "game/games/care/Pizza/Tienda.h"
#include "game/services/Utils.h"

using namespace engine;

namespace Pizza {
namespace {

// Waits are taken at microsecond precision: a float second such as 0.2f is a
// little more than 0.2 and would otherwise wait one frame longer.
double Exact(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

// A handle whose object is gone or was never set is skipped, so optional parts of the scene need
// no check by the caller.
void SetShown(const Handle<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

std::string PictureOf(const Handle<SpriteRenderer>& sr) { return sr ? sr->sprite.picture : std::string(); }

}  // namespace

void Controller::Awake() {
  cc() = Handle<Controller>(this);
  if (!cam) cam = Handle<Camera>(Camera::main());
}

// The eating sound loops, so it would play on after the scene if not stopped here. The shared
// handle is cleared only if it still points to this controller; another one may have registered
// since.
void Controller::OnDestroy() {
  if (ManagerSoundSource* s = managerAudio.get()) s->Stop(0);
  if (engine::Runtime::TryCurrent() && cc() == this) cc() = {};
}

void Controller::Start2() {
  const int customers = static_cast<int>(allDinos.size());
  // Used as an index into allDinos, imageDinos, alFeedersPos and timerFeed, so those lists must
  // keep the customers in the same order.
  random = customers > 0 ? Random::Range(0, customers) : 0;
  for (int i = 0; i < customers; ++i) SetShown(allDinos[static_cast<size_t>(i)], i == random);
  for (size_t i = 0; i < imageDinos.size(); ++i) SetShown(imageDinos[i], static_cast<int>(i) == random);
  if (customers > 0)
    if (GameObject* chosen = allDinos[static_cast<size_t>(random)].get())
      dino = Handle<SkeletonAnimation>(chosen->GetComponentInChildren<SkeletonAnimation>());
  if (Animator* entrance = Dinos.get()) entrance->Play("DinoIn");
  if (SkeletonAnimation* d = dino.get()) {
    d->SetAnimation(0, "ok", false);
    d->AddAnimation(0, "idle", true, 0);
  }
  ShowHand(false);

  // Copied before the shuffle because feederSelected counts in the scene's order. If bowls A, B, C
  // are shuffled to C, A, B, the wish is C; choosing index 2 finds C in this copy and matches
  // frontFeeders[0].
  frontFeederNoShuffle = frontFeeders;
  Lumora::Utils::ShuffleArray(ingredients);
  // Bowls and their bubble pictures are shuffled as a pair, since index 0 of both has to mean the
  // same bowl. The breads and their icons follow the same rule.
  if (bubbleFeeders.size() == frontFeeders.size())
    Lumora::Utils::ShuffleArray2(frontFeeders, bubbleFeeders);
  else
    Lumora::Utils::ShuffleArray(frontFeeders);
  if (breadIcons.size() == breads.size())
    Lumora::Utils::ShuffleArray2(breads, breadIcons);
  else
    Lumora::Utils::ShuffleArray(breads);

  // The wish, in both bubbles.
  const std::string baseWish = breadIcons.empty() ? (breads.empty() ? "" : breads[0]) : breadIcons[0];
  for (auto* base : {baseKitchen.get(), baseTienda.get()})
    if (base) base->sprite = Sprite(baseWish);
  const std::string bowlWish = bubbleFeeders.empty() ? (frontFeeders.empty() ? "" : frontFeeders[0]) : bubbleFeeders[0];
  for (auto* bowl : {bolKitchen.get(), bolTienda.get()})
    if (bowl) bowl->sprite = Sprite(bowlWish);
  for (auto* slots : {&globoIngredients, &globoIngredientsTienda})
    for (size_t j = 0; j < slots->size() && j < ingredients.size(); ++j)
      if (SpriteRenderer* slot = (*slots)[j].get()) slot->sprite = Sprite(ingredients[j].globoSprite);
  // Ties bowl i to topping i after the shuffle. Score, minQuantityOf and HandNextTopping all count
  // on this pairing.
  for (size_t i = 0; i < bolIngredients.size() && i < ingredients.size(); ++i)
    if (Ingredient* bowl = bolIngredients[i].get()) bowl->SetUp(ingredients[i]);
  std::string wish = "Pizza: the customer " + std::to_string(random) + " wishes for " +
                     (breads.empty() ? "" : breads[0]) + " in " + (frontFeeders.empty() ? "" : frontFeeders[0]) +
                     " with";
  for (size_t j = 0; j < 3 && j < ingredients.size(); ++j) wish += " " + ingredients[j].name;
  Log::Info(wish);

  if (PizzaOnBoard* p = pizza.get()) {
    // HandPala later uses the pizza's parent as the peel, the starting point of the drag it shows.
    if (Transform* parent = p->transform().parent()) pizzaParent = Handle<GameObject>(parent->gameObject());
    p->SetVisible(false);
  }
  if (ShopFeeder* feeder = shopFeeder.get()) feeder->gameObject().SetActive(false);
  SetShown(globoTienda, false);
  ingredientSortingOrder = kFirstIngredientOrder;
  StartRoutine(DelayTienda());
}

// The reload is handed to the ads manager as a callback; with no manager it runs at once, so a
// restart does not depend on ads.
void Controller::Restart2() {
  auto reload = [] { ManagerScenes::LoadScene("Pizza"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

// ---- the shop

Routine Controller::PlayNarration(int index) {
  // A line with no entry in narrationTime is spoken without delay, and one with no clip is
  // silently skipped.
  const float wait = index < static_cast<int>(narrationTime.size()) ? narrationTime[static_cast<size_t>(index)] : 0;
  co_await Seconds{Exact(wait)};
  if (index < static_cast<int>(narrations.size()))
    if (const Clip& line = narrations[static_cast<size_t>(index)]) ManagerSound::PlayNarration(line);
}

Routine Controller::DelayTienda() {
  co_await Seconds{Exact(waitTimeKitchen)};
  ShowHand(true);
  if (Hand* h = hand.get()) {
    if (Tienda* door = tiendaCol.get()) h->Pos(ScreenPoint(door->transform().position()));
    h->ClickStatic();
  }
  SetShown(globoTienda, true);
  if (Tienda* door = tiendaCol.get()) door->PrepareToKitchen();
}

// The running hand routine is stopped before a new one is stored; otherwise the old loop would
// keep moving the hand with nothing left to stop it.
void Controller::OpenCocina() {
  if (gameFinished) return;
  ManagerSound::PlayEffect(door);
  StartRoutine(PlayNarration(KITCHEN));
  SetShown(globoKitchen, true);
  SetShown(cocina, true);
  SetShown(tienda, false);
  ShowHand(true);
  routineHand.Stop();
  routineHand = StartRoutine(HandLettuce());
  Log::Info("Pizza: the kitchen is open");
}

// Points at each dough in turn, one second apiece: 0, 1, 2, 0 and so on. It never ends by itself
// unless the list is empty, so routineHand must be kept to stop it. A missing dough still takes
// its second.
Routine Controller::HandLettuce() {
  for (size_t i = 0;; i = (i + 1) % std::max<size_t>(masasHand.size(), 1)) {
    if (masasHand.empty()) co_return;
    if (Hand* h = hand.get())
      if (Masa* m = masasHand[i].get()) {
        h->Stop();
        h->Pos(ScreenPoint(m->transform().position()));
        h->Click();
      }
    co_await Seconds{1.0};
  }
}

// ---- serving

Routine Controller::BackToShop() {
  ShowHand(false);
  // The pizza is put on the big bowl at once, then stays in view for two seconds before the shop
  // returns.
  if (PizzaOnBoard* p = pizza.get())
    if (SpriteRenderer* bowl = bigFeeder.get()) p->transform().SetPosition(bowl->transform().position());
  co_await Seconds{2.0};
  if (GameObject* camera = cam ? &cam->gameObject() : nullptr) camera->transform().SetPosition({0, 0, -10});
  SetShown(globoKitchen, false);
  SetShown(cocina, false);
  SetShown(tienda, true);
  ShopFeeder* feeder = shopFeeder.get();
  if (feeder) {
    feeder->gameObject().SetActive(true);
    if (auto* sr = feeder->GetComponent<SpriteRenderer>();
        sr && feederSelected >= 0 && feederSelected < static_cast<int>(frontFeederNoShuffle.size()))
      sr->sprite = Sprite(frontFeederNoShuffle[static_cast<size_t>(feederSelected)]);
  }
  StartRoutine(PlayNarration(SHOP));
  Log::Info("Pizza: back in the shop");
  co_await Seconds{1.0};
  // The bowl may have been served during the last second; then the hint must not come back.
  if (served_) co_return;
  ShowHand(true);
  if (Hand* h = hand.get(); h && feeder && dino)
    h->HoldAndTravel(ScreenPoint(feeder->transform().position()),
                     ScreenPoint(dino->transform().position() + serveOffset), 1, 0.5f);
  if ((feeder = shopFeeder.get())) feeder->CanPlace();
}

// The best score is 5: one for the bowl, one for the bread and three for the wished toppings. A
// wished topping below its minimum costs a point, and so does any other that was used. Right bowl
// and bread, two toppings of three and one extra give 1 + 1 + 1 + 1 - 1 - 1 = 2.
int Controller::Score() const {
  int p = 0;
  if (feederSelected >= 0 && feederSelected < static_cast<int>(frontFeederNoShuffle.size()) && !frontFeeders.empty() &&
      frontFeederNoShuffle[static_cast<size_t>(feederSelected)] == frontFeeders[0])
    ++p;
  // The bread is known by its picture's name, so the pizza on the board must still show the very
  // string held in breads.
  if (PizzaOnBoard* board = pizza.get(); board && !breads.empty() && PictureOf(board->sr) == breads[0]) ++p;
  for (size_t i = 0; i < bolIngredients.size() && i < ingredients.size(); ++i) {
    const Ingredient* bowl = bolIngredients[i].get();
    const int added = bowl ? bowl->quantityAdded : 0;
    if (i <= 2)
      p += added >= ingredients[i].minQuantity ? 1 : -1;
    else if (added > 0)
      --p;
  }
  return p;
}

void Controller::CheckPizza() {
  if (served_ || gameFinished) return;
  // Set before the routine starts, so a second call cannot score or feed twice.
  served_ = true;
  ShowHand(false);
  score = Score();
  Log::Info("Pizza: served, score " + std::to_string(score));
  StartRoutine(CheckEat(score));
}

// Below kEatScore the customer refuses, and the round ends as lost after three seconds. Otherwise
// the meal lasts 0.2 + 2 x stretch + 1 seconds: 3.2 with the default stretch of 1. Crumbs fly at
// the start and after each stretch, and the bowl empties with the last of them.
Routine Controller::CheckEat(int p) {
  if (ShopFeeder* feeder = shopFeeder.get())
    if (random < static_cast<int>(alFeedersPos.size()))
      if (GameObject* place = alFeedersPos[static_cast<size_t>(random)].get())
        feeder->Placed(place->transform().position());
  if (p < kEatScore) {
    if (SkeletonAnimation* d = dino.get()) d->SetAnimation(0, "wrong", true);
    StartRoutine(PlayNarration(REFUSED));
    co_await Seconds{3.0};
    End(false);
    co_return;
  }
  if (SkeletonAnimation* d = dino.get()) d->SetAnimation(0, "eat", true);
  StartRoutine(PlayNarration(EATEN));
  if (ParticleSystem* crumbs = eatPS.get()) crumbs->Play();
  co_await Seconds{0.2};
  // Kept in a member because the sound loops: it is faded out below, or cut by OnDestroy if the
  // scene closes during the meal.
  managerAudio = ManagerSound::PlaySound(eating, true, 1, ManagerSound::FLAG_PRIORITY_LOW, ManagerSound::TYPE_EFFECT);
  const float stretch = random < static_cast<int>(timerFeed.size()) ? timerFeed[static_cast<size_t>(random)] : 1;
  co_await Seconds{Exact(stretch)};
  if (ParticleSystem* crumbs = eatPS.get()) crumbs->Play();
  co_await Seconds{Exact(stretch)};
  if (ParticleSystem* crumbs = eatPS.get()) crumbs->Play();
  // The bowl is empty: the pizza is eaten.
  SetShown(feederPizza, false);
  co_await Seconds{1.0};
  if (ManagerSoundSource* s = managerAudio.get()) s->Stop(0.5f);
  if (SkeletonAnimation* d = dino.get()) d->SetAnimation(0, "ok", false);
  End(true);
}

// ---- the hand

Vector3 Controller::ScreenPoint(Vector3 world) const {
  const Camera* c = cam ? cam.get() : Camera::main();
  if (!c) return {};
  const Vector2 p = c->WorldToDesignPoint({world.x, world.y, 0});
  return {p.x, p.y, 0};
}

bool Controller::HandShown() const {
  const Hand* h = hand.get();
  return h && h->gameObject().activeSelf();
}

void Controller::ShowHand(bool shown) {
  if (Hand* h = hand.get()) h->gameObject().SetActive(shown);
}

// Ends the dough loop and moves the hand to the topping shown first in the kitchen bubble. It does
// not bring a hidden hand back: it sets the place but clicks only if the hand is already on show.
void Controller::HandIngredient() {
  routineHand.Stop();
  Hand* h = hand.get();
  if (!h) return;
  h->Stop();
  const std::string first = globoIngredients.empty() ? std::string() : PictureOf(globoIngredients[0]);
  for (size_t i = 0; i < bolIngredients.size() && i < ingredients.size(); ++i) {
    if (ingredients[i].globoSprite != first) continue;
    if (Ingredient* bowl = bolIngredients[i].get()) {
      h->Pos(ScreenPoint(bowl->transform().position()));
      if (HandShown()) h->ClickStatic();
    }
  }
}

void Controller::HandIngredientAdd() {
  Hand* h = hand.get();
  PizzaOnBoard* p = pizza.get();
  if (!h || !p) return;
  h->Pos(ScreenPoint(p->transform().position()));
  h->ClickStatic(0.2f);
}

void Controller::HandNextTopping() {
  Hand* h = hand.get();
  Ingredient* active = activeIngredient.get();
  if (!h || !active) return;
  Vector3 target = pizza ? pizza->transform().position() : Vector3{};
  // A touch topping still short of its minimum keeps the hand on the pizza: with 1 of 3 pieces on,
  // the child is to add more. Once it has 3, the loop looks for the first wished bowl that falls
  // short, and if there is none the hand is left as it was.
  bool more = active->ingredientType == IngredientType::TOUCH && active->quantityAdded < minQuantityOf(*active);
  // The active bowl has its pieces: on to the next wished bowl that has not.
  for (size_t i = 0; !more && i < 3 && i < bolIngredients.size() && i < ingredients.size(); ++i)
    if (Ingredient* bowl = bolIngredients[i].get(); bowl && bowl->quantityAdded < ingredients[i].minQuantity) {
      target = bowl->transform().position();
      more = true;
    }
  if (!more) return;
  ShowHand(true);
  h->Stop();
  h->Pos(ScreenPoint(target));
  h->ClickStatic();
}

// Only the first three bowls have a wished amount; for any other, a single piece counts as enough.
int Controller::minQuantityOf(const Ingredient& bowl) const {
  for (size_t i = 0; i < 3 && i < bolIngredients.size() && i < ingredients.size(); ++i)
    if (bolIngredients[i] == &bowl) return ingredients[i].minQuantity;
  return 1;
}

void Controller::HandPala() {
  int used = 0;
  for (auto& bowl : bolIngredients)
    if (bowl && bowl->quantityAdded > 0) ++used;
  // Waits for three different bowls to be used, wished or not. A hand already on show also ends
  // the call, so repeated calls do not restart its travel.
  if (used <= 2 || HandShown()) return;
  SetShown(peelGlow, true);
  ShowHand(true);
  Hand* h = hand.get();
  GameObject* peel = pizzaParent.get();
  if (h && peel && oven && oven->position1) {
    const Vector3 from = ScreenPoint(peel->transform().position());
    h->Pos(from);
    h->HoldAndTravel(from, ScreenPoint(oven->position1->transform().position()), 2, 0.5f);
  }
  // The hint may return many times, but its spoken line is played once per round.
  if (!noRepetNarr) {
    noRepetNarr = true;
    StartRoutine(PlayNarration(OVEN));
  }
}

// The flag is raised first because the loop runs only while it is set. Clearing it ends the loop
// at the next check, up to a second later. Hidden selectors are passed over but still take their
// turn.
Routine Controller::SelectBolHand() {
  lastPhase = true;
  ShowHand(true);
  for (size_t index = 0; lastPhase && !selectorsFeeder.empty(); index = (index + 1) % selectorsFeeder.size()) {
    if (GameObject* selector = selectorsFeeder[index].get(); selector && selector->activeSelf())
      if (Hand* h = hand.get()) {
        h->Stop();
        h->Pos(ScreenPoint(selector->transform().position()));
        h->Click();
      }
    co_await Seconds{1.0};
  }
}

// Shows the drag from the pizza to the big bowl; if either is gone, the hand is visible but gets
// no new movement.
void Controller::HandLastPhase() {
  ShowHand(true);
  Hand* h = hand.get();
  PizzaOnBoard* p = pizza.get();
  SpriteRenderer* bowl = bigFeeder.get();
  if (!h || !p || !bowl) return;
  h->HoldAndTravel(ScreenPoint(p->transform().position()), ScreenPoint(bowl->transform().position()), 1, 0);
}

}  // namespace Pizza
