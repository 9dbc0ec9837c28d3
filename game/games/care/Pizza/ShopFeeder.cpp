/*
 * Lets one finger drag the filled bowl and asks the controller to check the pizza when it is let
 * go on the customer. CanPlace must enable the collider first, and Placed ends the drag and
 * disables it again. Between them, the trigger callbacks keep inDino up to date while Update moves
 * the bowl.
 */
#include "game/games/care/Pizza/ShopFeeder.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerSpaces.h"
#include "game/games/care/Pizza/Controller.h"

using namespace engine;

namespace Pizza {

void ShopFeeder::Start() { initPos = transform().position(); }

void ShopFeeder::OnPointerDown(const PointerEventData& data) {
  if (finger_ >= 0 || !col || !col->enabled()) return;
  finger_ = data.pointerId;
}

void ShopFeeder::OnPointerUp(const PointerEventData& data) {
  if (data.pointerId == finger_) LetGo();
}

void ShopFeeder::Update() {
  if (finger_ < 0) return;
  const InputSystem* input = InputSystem::Current();
  const PointerState* finger = input ? input->pointer(finger_) : nullptr;
  if (!finger || !finger->pressed) {
    // The lift never reached the bowl (it left the screen): let go here.
    LetGo();
    return;
  }
  if (auto world = PointerSpaces::WindowToWorld(finger->position)) {
    mousePos = {world->x, world->y, 0};
    transform().SetPosition(mousePos);
  }
}

void ShopFeeder::LetGo() {
  // Cleared first, so a lift seen by both OnPointerUp and Update leads to one CheckPizza call.
  finger_ = -1;
  if (!inDino || !col || !col->enabled()) return;
  if (Controller* c = Controller::GetController()) c->CheckPizza();
}

void ShopFeeder::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag(kCustomerTag)) inDino = true;
}

void ShopFeeder::OnTriggerExit2D(Collider2D& other) {
  if (other.gameObject().CompareTag(kCustomerTag)) inDino = false;
}

void ShopFeeder::CanPlace() {
  if (BoxCollider2D* c = col.get()) c->SetEnabled(true);
}

void ShopFeeder::Placed(Vector3 pos) {
  // Without this, the next Update would pull the bowl back to a finger still holding it.
  finger_ = -1;
  transform().SetPosition(pos);
  if (BoxCollider2D* c = col.get()) c->SetEnabled(false);
}

}  // namespace Pizza
