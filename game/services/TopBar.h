#pragma once
// The top bar (game/menus/Desplegable) as the layers under the menus know it:
// the clicks it raises, which the hub listens to even before the bar exists,
// and its back button, which pieces line up with. One per engine run; the bar
// names its back button when it wakes.
#include <functional>

#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

struct TopBar {
  engine::Event<> clickLanguage;
  engine::Event<> clickBack;
  std::function<engine::GameObject*()> backButton;

  static TopBar& Current();
  // The bar's back button, or null without a bar (or a button).
  static engine::GameObject* BackButton();
};
