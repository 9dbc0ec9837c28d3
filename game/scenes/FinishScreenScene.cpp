#include "game/scenes/FinishScreenScene.h"

namespace scenes {
void RegisterFinishScreenScene() {}
}  // namespace scenes
