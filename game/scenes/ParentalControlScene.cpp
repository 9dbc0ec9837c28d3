#include "game/scenes/ParentalControlScene.h"

namespace scenes {
void RegisterParentalControlScene() {}
}  // namespace scenes
