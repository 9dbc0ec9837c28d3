#include "game/scenes/RegisterScenes.h"

namespace game {
void RegisterScenes() {}
}  // namespace game
