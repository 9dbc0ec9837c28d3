/*
 * Finds the run's shared TopBar and asks its callback, if set, for the button.
 */
#include "game/services/TopBar.h"

#include "engine/core/Runtime.h"

TopBar& TopBar::Current() { return engine::Runtime::Current().Service<TopBar>(); }

engine::GameObject* TopBar::BackButton() {
  const TopBar& bar = Current();
  return bar.backButton ? bar.backButton() : nullptr;
}
