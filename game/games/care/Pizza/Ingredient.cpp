/*
 * Passes touches on a bowl or bottle to the controller and keeps its glow, picture and piece
 * count.
 */
#include "game/games/care/Pizza/Ingredient.h"

#include "game/games/care/Pizza/Controller.h"

using namespace engine;

namespace Pizza {

void Ingredient::OnPointerDown(const PointerEventData&) {
  if (Controller* c = Controller::GetController()) c->ClickIngredient(*this);
}

void Ingredient::SetUp(const IngredientConfig& config) {
  if (SpriteRenderer* bol = ingredientBol.get()) bol->sprite = Sprite(config.bolSprite);
  ingredientTemplate = config.pizzaIngredientTemplate;
  ingredientType = config.ingredientType;
  kind = config.name;
}

// Disables the picture's renderer, not its object, so the glow, a child of the bottle, still
// shows.
void Ingredient::UseSalsa() {
  SetBolActive(true);
  if (SpriteRenderer* bol = ingredientBol.get()) bol->SetEnabled(false);
}

void Ingredient::ResetSalsa() {
  SetBolActive(false);
  if (SpriteRenderer* bol = ingredientBol.get()) bol->SetEnabled(true);
}

// Clears the count and the glow but not a hidden picture; ResetSalsa brings that back.
void Ingredient::ResetIngredient() {
  quantityAdded = 0;
  SetBolActive(false);
}

void Ingredient::SetBolActive(bool b) {
  if (SpriteRenderer* glow = activeRenderer.get()) glow->gameObject().SetActive(b);
}

}  // namespace Pizza
