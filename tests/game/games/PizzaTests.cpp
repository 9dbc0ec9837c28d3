// The pizza kitchen through its real scene, made by touch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerSpaces.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/care/Pizza/Controller.h"
#include "game/games/care/Pizza/Ingredient.h"
#include "game/games/care/Pizza/LinePainter.h"
#include "game/games/care/Pizza/Masa.h"
#include "game/games/care/Pizza/PizzaOnBoard.h"
#include "tests/game/games/GameSceneTest.h"
#include "tests/game/games/PizzaCook.h"

using namespace engine;
using Pizza::Controller;
using pizzatest::Order;
using pizzatest::PizzaCook;

namespace {

// The shipped kitchen with short waits.
const char* const kQuick = R"({"pizza": {"waitTimeKitchen": 0.3, "ovenTime": 0.4, "timerFeed": 0.2}})";

class PizzaTest : public GameSceneTest {
 protected:
  Controller& Open(const char* settings = kQuick, double fixedDt = 1.0 / 60.0, int width = 1334, int height = 750) {
    OpenGame("Pizza", settings, width, height, fixedDt);
    return *PizzaCook::Game();
  }
  static int Count(const std::string& text, const std::vector<std::string>& log) {
    int n = 0;
    for (const auto& line : log) n += line.find(text) != std::string::npos;
    return n;
  }
  static float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

struct Judged {
  const char* name;
  Order order;
  int score;
  bool eaten;
};

// The three wished toppings at their minimum, the right base and bowl: 5.
// One extra topping kind costs a point and is still eaten; a missing wished
// topping costs two and the pizza is refused.
TEST_F(PizzaTest, ThePizzaIsJudgedAgainstTheWishAndEatenFromFour) {
  const Judged cases[] = {
      {"as wished", {true, true, {2, 2, 2, 0, 0, 0}}, 5, true},
      {"one extra topping", {true, true, {2, 2, 2, 0, 1, 0}}, 4, true},
      {"the wrong bowl", {true, false, {2, 3, 2, 0, 0, 0}}, 4, true},
      {"one wished topping missing", {true, true, {2, 0, 2, 0, 0, 0}}, 3, false},
      {"a wished topping short of its minimum", {true, true, {2, 1, 2, 0, 0, 0}}, 3, false},
      {"far from the wish", {false, false, {0, 0, 0, 2, 1, 1}}, -6, false},
  };
  for (const Judged& c : cases) {
    SCOPED_TRACE(c.name);
    Controller& game = Open();
    PizzaCook cook(*h);
    ASSERT_TRUE(cook.Cook(c.order)) << cook.error();
    EXPECT_EQ(game.score, c.score);
    ASSERT_TRUE(h->RunUntil([&] { return game.gameFinished; }, 10));
    EXPECT_EQ(game.victory, c.eaten);
    EXPECT_TRUE(h->HasLog(c.eaten ? "Level End (won)" : "Level End (lost)"));
    // A late touch changes nothing: no second judgement, no second end.
    ASSERT_TRUE(h->Drag("ShopBowl", "CustomerArea", 0.3));
    h->RunSeconds(1);
    EXPECT_EQ(Count("Pizza: served", h->log()), 1);
    EXPECT_EQ(Count("Level End", h->log()), 1);
  }
}

// The bin takes the whole pizza: its pieces, every bowl's count, the dough
// (back home in 0.2 s, to be chosen again), and the drawing orders start
// again from the first, so the next pizza's pieces never climb past the
// renderer's 16-bit sort key however many pizzas are thrown away.
TEST_F(PizzaTest, TheBinEmptiesThePizzaAndItsCountsAndTheOrdersStartAgain) {
  Controller& game = Open();
  PizzaCook cook(*h);
  ASSERT_TRUE(cook.OpenKitchen() && cook.PutDough(true) && cook.AddToppings({1, 2, 1, 0, 0, 0})) << cook.error();
  ASSERT_TRUE(h->Tap("Ketchup"));
  ASSERT_TRUE(h->Drag("BoardPizza", "Peel", 0.3));
  Pizza::PizzaOnBoard& pie = *game.pizza;
  EXPECT_EQ(pie.transform().children().size(), 5u);  // four pieces and a stroke
  const int ordersUsed = game.ingredientSortingOrder;
  EXPECT_EQ(ordersUsed, Controller::kFirstIngredientOrder + 5);
  Pizza::Masa& dough = *game.currMasa;

  ASSERT_TRUE(h->Drag("Peel", "Bin", 0.5));
  h->Step(2);
  EXPECT_FALSE(game.pizzaPlaced);
  EXPECT_FALSE(game.pizzaIngredient);
  for (auto& bowl : game.bolIngredients) EXPECT_EQ(bowl->quantityAdded, 0) << bowl->kind;
  EXPECT_TRUE(pie.transform().children().empty());
  EXPECT_EQ(game.ingredientSortingOrder, Controller::kFirstIngredientOrder);
  h->RunSeconds(0.25);
  EXPECT_LT(Distance(dough.transform().position(), dough.startPos), 0.001f);
  EXPECT_TRUE(dough.gameObject().activeSelf());
  // The peel is home again.
  EXPECT_LT(Distance(pie.transform().parent()->position(), pie.startParentPos), 0.001f);

  // The same dough again, and a piece: it takes the first order.
  ASSERT_TRUE(cook.PutDough(true) && cook.AddToppings({1, 0, 0, 0, 0, 0})) << cook.error();
  ASSERT_EQ(pie.transform().children().size(), 1u);
  EXPECT_EQ(pie.transform().children()[0]->gameObject().GetComponent<SpriteRenderer>()->sortingOrder,
            Controller::kFirstIngredientOrder);

  // A new play in the same run starts from the first order too.
  Controller& again = Open();
  PizzaCook next(*h);
  ASSERT_TRUE(next.OpenKitchen() && next.PutDough(false) && next.AddToppings({0, 0, 0, 1, 0, 0})) << next.error();
  EXPECT_EQ(again.ingredientSortingOrder, Controller::kFirstIngredientOrder + 1);
}

// A baked pizza let go outside the bowl flies back to where it lay when the
// baking ended, also over the bowl's place before a bowl is chosen; dropped
// into the chosen bowl it goes to the shop.
TEST_F(PizzaTest, ABakedPizzaLetGoOutsideTheBowlFliesBack) {
  Controller& game = Open();
  PizzaCook cook(*h);
  ASSERT_TRUE(cook.OpenKitchen() && cook.PutDough(true) && cook.AddToppings({2, 2, 2, 0, 0, 0}) && cook.Bake())
      << cook.error();
  Pizza::PizzaOnBoard& pie = *game.pizza;
  const Vector3 baked = pie.transform().position();
  EXPECT_LT(Distance(baked, game.oven->position2->transform().position()), 0.001f);

  const Vector2 bowlPlace = Camera::main()->WorldToDesignPoint(game.bigFeeder->transform().position());
  ASSERT_TRUE(h->Drag(Design("BoardPizza"), bowlPlace, 0.5));
  h->RunSeconds(0.25);
  EXPECT_LT(Distance(pie.transform().position(), baked), 0.001f) << "no bowl chosen yet";

  ASSERT_TRUE(cook.ChooseBowl(true));
  ASSERT_TRUE(h->Drag("BoardPizza", "Bowl2", 0.5));
  h->Step(3);
  EXPECT_GT(Distance(pie.transform().position(), baked), 0.1f) << "on its way back";
  h->RunSeconds(0.25);
  EXPECT_LT(Distance(pie.transform().position(), baked), 0.001f);
  EXPECT_FALSE(game.tienda->activeSelf());

  ASSERT_TRUE(cook.DropInBowl()) << cook.error();
}

// A wild child: bowls and the peel before any dough do nothing, a second
// finger on the board while the peel is held neither adds a piece nor takes
// the peel, and the peel let go away from the oven and the bin flies home
// with the pizza still on it.
TEST_F(PizzaTest, TapsOutOfTurnAndASecondFingerChangeNothing) {
  Controller& game = Open();
  PizzaCook cook(*h);
  ASSERT_TRUE(cook.OpenKitchen()) << cook.error();
  ASSERT_TRUE(h->Tap("Topping0") && h->Tap("BoardPizza") && h->Drag("Peel", "OvenMouth", 0.4));
  h->RunSeconds(0.5);
  EXPECT_FALSE(game.pizzaPlaced);
  EXPECT_FALSE(game.activeIngredient);
  EXPECT_FALSE(game.inOven && game.pizzaEnded);
  EXPECT_EQ(game.bolIngredients[0]->quantityAdded, 0);

  ASSERT_TRUE(cook.PutDough(true) && cook.AddToppings({1, 0, 0, 0, 0, 0})) << cook.error();
  const Vector3 peelHome = game.pizza->startParentPos;
  const Vector2 peel = Design("Peel");
  Finger(InputEvent::Type::PointerDown, 0, peel);
  h->Step();
  Finger(InputEvent::Type::PointerMove, 0, peel + Vector2{-150, 60});
  Finger(InputEvent::Type::PointerDown, 1, Design("BoardPizza"));
  h->Step(3);
  Finger(InputEvent::Type::PointerUp, 1, Design("BoardPizza"));
  h->Step(3);
  EXPECT_TRUE(game.dragingBocata);
  EXPECT_EQ(game.bolIngredients[0]->quantityAdded, 1);
  Finger(InputEvent::Type::PointerUp, 0, peel + Vector2{-150, 60});
  h->RunSeconds(0.3);
  EXPECT_FALSE(game.dragingBocata);
  EXPECT_LT(Distance(game.pizzaParent->transform().position(), peelHome), 0.001f);
  EXPECT_TRUE(game.pizzaPlaced);
  EXPECT_EQ(game.pizza->transform().children().size(), 1u);
}

// Ten minutes of painting sauce without lifting the finger, round and round
// the pizza: the sauce is drawn in strokes (one line object each, not one
// object a frame), a pizza keeps a bounded number of them, and the drawing
// orders stay bounded.
TEST_F(PizzaTest, TenMinutesOfSauceLeaveABoundedNumberOfObjects) {
  // Half a second a frame on a small screen: ten minutes in 1200 quick frames.
  constexpr double kFrame = 0.5;
  Controller& game = Open(R"({"pizza": {"waitTimeKitchen": 0.3}})", kFrame, 445, 250);
  PizzaCook cook(*h);
  ASSERT_TRUE(cook.OpenKitchen() && cook.PutDough(true)) << cook.error();
  ASSERT_TRUE(h->Tap("Mayo"));
  const Vector2 centre = PointerSpaces::DesignToWindow(Design("BoardPizza"));
  const float r = PointerSpaces::DesignToWindow({90, 0}).x - PointerSpaces::DesignToWindow({0, 0}).x;
  const size_t objectsBefore = SceneManager::GetActiveScene().objects().size();

  // One swipe makes one stroke of many points; a second swipe a second stroke.
  for (int swipe = 0; swipe < 2; ++swipe) {
    Finger(InputEvent::Type::PointerDown, 0, centre + Vector2{-1.3f * r, 0.3f * r * swipe});
    for (int i = 0; i <= 20; ++i) {
      Finger(InputEvent::Type::PointerMove, 0, centre + Vector2{r * (-1.3f + 0.13f * i), 0.3f * r * swipe});
      h->Step();
    }
    Finger(InputEvent::Type::PointerUp, 0, centre + Vector2{1.3f * r, 0.3f * r * swipe});
    h->Step();
  }
  ASSERT_EQ(game.sauceStrokes(), 2);
  for (Transform* child : game.pizza->transform().children())
    EXPECT_GT(child->gameObject().GetComponent<Pizza::LinePainter>()->pointCount(), 12);

  Finger(InputEvent::Type::PointerDown, 0, centre);
  const int frames = static_cast<int>(10 * 60 / kFrame);
  for (int i = 0; i < frames; ++i) {
    const float a = static_cast<float>(i) * 0.35f;
    Finger(InputEvent::Type::PointerMove, 0, centre + Vector2{r * std::cos(a), r * std::sin(a)});
    h->Step();
  }
  Finger(InputEvent::Type::PointerUp, 0, centre);
  h->Step(2);

  EXPECT_GT(game.sauceStrokes(), 0);
  EXPECT_LE(game.sauceStrokes(), game.maxStrokesPerPizza);
  EXPECT_LE(game.pizza->transform().children().size(), static_cast<size_t>(game.maxStrokesPerPizza));
  // A stroke is two objects: its line and its hidden cursor.
  EXPECT_LE(SceneManager::GetActiveScene().objects().size(), objectsBefore + 2 * game.maxStrokesPerPizza);
  EXPECT_LT(game.ingredientSortingOrder,
            Controller::kFirstIngredientOrder + 4 * (game.maxPiecesPerPizza + game.maxStrokesPerPizza) + 1);
}

}  // namespace
