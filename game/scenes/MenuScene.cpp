#include "game/scenes/MenuScene.h"

#include "game/scenes/MenuPlaceholderScene.h"

namespace scenes {
void RegisterMenuScene() { RegisterMenuPlaceholderScene(); }
}  // namespace scenes
