#include "game/scenes/RegisterScenes.h"

#include "game/scenes/demo/DemoScene.h"

namespace game {
void RegisterScenes() { demo::RegisterDemoScene(); }
}  // namespace game
