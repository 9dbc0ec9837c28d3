#include "game/scenes/RegisterScenes.h"

#include "game/scenes/DesplegableScene.h"
#include "game/scenes/MenuPlaceholderScene.h"
#include "game/scenes/demo/DemoScene.h"

namespace game {
void RegisterScenes() {
  demo::RegisterDemoScene();
  scenes::RegisterDesplegableScene();
  scenes::RegisterMenuPlaceholderScene();
}
}  // namespace game
