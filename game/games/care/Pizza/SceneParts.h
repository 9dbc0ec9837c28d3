#pragma once
// Pieces of the "Pizza" scene's builder: the layout, drawing orders and the
// builders of the shop and of the kitchen with its oven counter. Each fills
// its part of the controller.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/care/CareSceneParts.h"

namespace Pizza {

class Controller;

namespace SceneParts {

// Drawing orders in the "Default" layer, back to front. A pizza's pieces and
// sauce strokes take orders from Controller::kFirstIngredientOrder up, below kHeld.
enum Order : int {
  kDoor = 2,
  kCustomer = 5,
  kCounter = 8,
  kShopBubble = 10,
  kShopBubbleItem = 11,
  kShopPizza = 12,
  kShopBowl = 13,
  kCrumbs = 14,
  kGlow = 2,
  kShelfItem = 3,
  kPeel = 4,
  kPizzaBase = 5,
  kHeld = 400,
  kKitchenBubble = 410,
  kKitchenBubbleItem = 411,
};

inline std::string Art(const std::string& name) { return "art/games/pizza/" + name; }

// The kinds, in their scene order.
inline const std::vector<std::string> kToppings = {"tomato", "mushroom", "olive", "pepper", "pineapple", "corn"};
inline const std::vector<std::string> kDoughs = {"plain", "wholemeal", "beet"};
inline const std::vector<std::string> kBowls = {"teal", "pink", "yellow"};
inline const std::vector<std::string> kCustomers = {"teal", "yellow", "lavender"};

// Where things stand, in world units (the kitchen's view is centred on 0, the
// oven counter's on kOvenViewX).
inline constexpr float kOvenViewX = 20;

using CareSceneParts::AddSprite;
using CareSceneParts::Child;

std::vector<std::string> ShopAssets();
std::vector<std::string> KitchenAssets();

void BuildShop(engine::Scene& scene, Controller& controller);
void BuildKitchen(engine::Scene& scene, Controller& controller, engine::GameObject& camera);
void BuildOvenCounter(engine::Scene& scene, Controller& controller, engine::GameObject& kitchen);

}  // namespace SceneParts
}  // namespace Pizza
