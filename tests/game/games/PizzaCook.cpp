/*
 * Plays the pizza scene through the harness's taps and drags, then polls the controller's state
 * until the scene has caught up. Cook chains the steps and stops at the first that fails, whose
 * message stays in error_. The controller is looked up anew each time, so no pointer to it
 * outlives a scene reload. OpenKitchen must come first: it alone waits for the controller to
 * exist, and the later steps use it unchecked.
 */
#include "tests/game/games/PizzaCook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/games/care/Pizza/Ingredient.h"
#include "game/games/care/Pizza/Masa.h"
#include "game/games/care/Pizza/ShopFeeder.h"
#include "game/games/care/Pizza/Tienda.h"

using namespace engine;

namespace pizzatest {

Pizza::Controller* PizzaCook::Game() {
  GameObject* root = GameObject::Find("Pizza");
  return root ? root->GetComponent<Pizza::Controller>() : nullptr;
}

// The result is false in every case, so a step can return Fail(...) directly.
bool PizzaCook::Fail(const std::string& what) {
  error_ = what + (h_.lastError().empty() ? "" : ": " + h_.lastError());
  return false;
}

bool PizzaCook::Wait(const std::function<bool()>& done, double seconds, const std::string& what) {
  return h_.RunUntil(done, seconds) || Fail("timed out waiting for " + what);
}

// The wished dough is the one whose sprite is breads[0]; for false, the first dough with another
// sprite is taken.
std::string PizzaCook::DoughName(bool right) {
  Pizza::Controller* c = Game();
  for (auto& m : c->masasHand)
    if ((m->masaSprite == c->breads[0]) == right) return m->gameObject().name;
  return {};
}

// The index counts in the unshuffled list, which ChooseBowl turns into an object name. With the
// wished bowl at 2, true gives 2 and false gives 0.
int PizzaCook::BowlIndex(bool right) {
  Pizza::Controller* c = Game();
  for (size_t i = 0; i < c->frontFeederNoShuffle.size(); ++i)
    if ((c->frontFeederNoShuffle[i] == c->frontFeeders[0]) == right) return static_cast<int>(i);
  return -1;
}

bool PizzaCook::OpenKitchen() {
  if (!Wait([] { return Game() && Game()->tiendaCol->col->enabled(); }, 10, "the shop's door")) return false;
  if (!h_.Tap("KitchenDoor")) return Fail("tap KitchenDoor");
  return Wait([] { return Game()->cocina->activeSelf(); }, 2, "the kitchen");
}

bool PizzaCook::PutDough(bool right) {
  const std::string dough = DoughName(right);
  if (!h_.Tap(dough) || !h_.Tap("BoardPizza")) return Fail("put " + dough);
  return Wait([] { return Game()->pizzaPlaced; }, 2, "the dough on the board");
}

bool PizzaCook::AddToppings(const std::vector<int>& pieces) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    // A bowl with no pieces is not even tapped: {2, 0, 1} taps Topping0, the pizza twice,
    // Topping2, then the pizza once.
    if (pieces[i] <= 0) continue;
    if (!h_.Tap("Topping" + std::to_string(i))) return Fail("tap a topping bowl");
    for (int n = 0; n < pieces[i]; ++n) {
      if (!h_.Tap("BoardPizza")) return Fail("tap the pizza");
      h_.Step(2);
    }
  }
  return true;
}

bool PizzaCook::Bake() {
  if (!h_.Drag("Peel", "OvenMouth", 0.6)) return Fail("drag the peel");
  return Wait([] { return Game()->pizzaEnded; }, 6, "the baked pizza");
}

bool PizzaCook::ChooseBowl(bool right) {
  h_.RunSeconds(0.3);
  if (!h_.Tap("Bowl" + std::to_string(BowlIndex(right)))) return Fail("tap a bowl");
  // Bowl 0 is a valid choice, so only a negative value means none yet.
  return Wait([] { return Game()->feederSelected >= 0; }, 2, "the bowl chosen");
}

bool PizzaCook::DropInBowl() {
  if (!h_.Drag("BoardPizza", "BigBowl", 0.6)) return Fail("drag the pizza");
  // The shop showing is not enough: Serve drags the bowl next, so its collider must be on too.
  return Wait([] { return Game()->tienda->activeSelf() && Game()->shopFeeder->col->enabled(); }, 8,
              "the bowl in the shop");
}

bool PizzaCook::Serve() {
  if (!h_.Drag("ShopBowl", "CustomerArea", 0.8)) return Fail("drag the bowl");
  // The collider going off marks the judgement, which is telling only because DropInBowl waited
  // for it to be on.
  return Wait([] { return Game()->shopFeeder && !Game()->shopFeeder->col->enabled(); }, 2, "the judgement");
}

bool PizzaCook::Cook(const Order& order) {
  return OpenKitchen() && PutDough(order.rightDough) && AddToppings(order.pieces) && Bake() &&
         ChooseBowl(order.rightBowl) && DropInBowl() && Serve();
}

}  // namespace pizzatest
