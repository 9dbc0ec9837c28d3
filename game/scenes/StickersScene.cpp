#include "game/scenes/StickersScene.h"

namespace scenes {
void RegisterStickersScene() {}
}  // namespace scenes
