#pragma once
// A child making a pizza by touch in the "Pizza" scene: the shop's door, a
// dough on the board, taps of toppings, the peel into the oven, a bowl, the
// baked pizza into it and the bowl to the customer. What goes on the pizza
// is the order's; each step waits for the scene to be ready for it.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "game/games/care/Pizza/Controller.h"

namespace pizzatest {

struct Order {
  bool rightDough = true;
  bool rightBowl = true;
  // Pieces per topping bowl (Topping0 to Topping5); bowls 0 to 2 hold the wish.
  std::vector<int> pieces = {2, 2, 2, 0, 0, 0};
};

class PizzaCook {
 public:
  explicit PizzaCook(engine::TestHarness& h) : h_(h) {}
  static Pizza::Controller* Game();

  // Each returns false (with a message in error()) when a step cannot be made.
  bool OpenKitchen();
  bool PutDough(bool right);
  bool AddToppings(const std::vector<int>& pieces);
  bool Bake();
  bool ChooseBowl(bool right);
  bool DropInBowl();
  bool Serve();
  // The whole pizza, up to the customer's judgement.
  bool Cook(const Order& order);

  // The dough of the wished base, or another; the selector of the wished bowl, or another.
  static std::string DoughName(bool right);
  static int BowlIndex(bool right);
  const std::string& error() const { return error_; }

 private:
  bool Fail(const std::string& what);
  bool Wait(const std::function<bool()>& done, double seconds, const std::string& what);
  engine::TestHarness& h_;
  std::string error_;
};

}  // namespace pizzatest
