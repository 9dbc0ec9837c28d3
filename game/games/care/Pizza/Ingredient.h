#pragma once
// A topping bowl or a sauce bottle. A touch going down on it chooses it; its
// highlight glows while it is the one in use.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/care/Pizza/IngredientConfig.h"

namespace Pizza {

class Ingredient : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> ingredientBol;   // scene: its picture
  engine::Handle<engine::SpriteRenderer> activeRenderer;  // scene: the glow
  IngredientType ingredientType = IngredientType::TOUCH;
  engine::Handle<engine::GameObject> ingredientTemplate;  // a piece or a sauce stroke
  int quantityAdded = 0;
  std::string kind;  // the config's name, for the log and the tests

  void OnPointerDown(const engine::PointerEventData& data) override;

  void SetUp(const IngredientConfig& config);
  void UseSalsa();
  void ResetSalsa();
  void ResetIngredient();
  void SetBolActive(bool b);
};

}  // namespace Pizza
