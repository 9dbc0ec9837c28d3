#include "game/scenes/RegisterScenes.h"

#include "game/scenes/BootScene.h"
#include "game/scenes/DesplegableScene.h"
#include "game/scenes/LanguageScene.h"
#include "game/scenes/MenuPlaceholderScene.h"
#include "game/scenes/TransitionScene.h"
#include "game/scenes/demo/DemoScene.h"
#include "game/scenes/playground/PlaygroundScene.h"

namespace game {
void RegisterScenes() {
  demo::RegisterDemoScene();
  scenes::RegisterBootScene();
  playground::RegisterPlaygroundScene();
  scenes::RegisterDesplegableScene();
  scenes::RegisterLanguageScene();
  scenes::RegisterMenuPlaceholderScene();
  scenes::RegisterTransitionScene();
}
}  // namespace game
