#pragma once
// One topping or sauce the kitchen offers: what its bowl, the wish bubble and
// the pizza show of it, and how many pieces a wished topping needs.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Pizza {

enum class IngredientType : int { TOUCH = 0, SALSA = 1 };

struct IngredientConfig {
  std::string name;
  std::string bolSprite;                                       // picture in the bowl
  std::string globoSprite;                                     // picture in the speech bubble
  engine::Handle<engine::GameObject> pizzaIngredientTemplate;  // one piece on the pizza
  IngredientType ingredientType = IngredientType::TOUCH;
  int minQuantity = 1;
};

}  // namespace Pizza
