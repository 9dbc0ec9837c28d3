/*
 * Calls one registration function after another for the menus, hubs, show-case scenes and
 * mini-games. Where such a function is shown, it passes the engine's registry a scene name with a
 * SceneBuilder that pairs a build function with a function listing assets. The list below is the
 * single place that ties them together: a new scene needs its header included here and its call
 * added to the function.
 */
#include "game/scenes/RegisterScenes.h"

#include "game/games/action/DinoRace/Scene.h"
#include "game/games/action/MazeCatch/Scene.h"
#include "game/games/action/RushHour/Scene.h"
#include "game/games/action/SubwaySurfer/Scene.h"
#include "game/games/care/Dentist/Scene.h"
#include "game/games/care/Medical/Scene.h"
#include "game/games/care/Pizza/Scene.h"
#include "game/games/care/Teeth/Scene.h"
#include "game/games/puzzle/Counting/Scene.h"
#include "game/games/puzzle/Memory/Scene.h"
#include "game/games/puzzle/Operations/Scene.h"
#include "game/games/puzzle/Tetris/Scene.h"
#include "game/games/puzzle/TicTacToe/Scene.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/DesplegableScene.h"
#include "game/scenes/FinishScreenScene.h"
#include "game/scenes/HubScenes.h"
#include "game/scenes/LanguageScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/ParentalControlScene.h"
#include "game/scenes/StickersScene.h"
#include "game/scenes/TransitionScene.h"
#include "game/scenes/demo/DemoScene.h"
#include "game/scenes/playground/PlaygroundScene.h"

namespace game {
// Explicit calls also make the linker keep each scene's object file, which it could drop from a
// static library if nothing referred to it.
void RegisterScenes() {
  demo::RegisterDemoScene();
  scenes::RegisterBootScene();
  playground::RegisterPlaygroundScene();
  scenes::RegisterDesplegableScene();
  scenes::RegisterLanguageScene();
  scenes::RegisterMenuScene();
  scenes::RegisterHubScenes();
  scenes::RegisterFinishScreenScene();
  scenes::RegisterStickersScene();
  scenes::RegisterParentalControlScene();
  TicTacToe::RegisterScene();
  Counting::RegisterScene();
  Operations::RegisterScene();
  Tetris::RegisterScene();
  Memory::RegisterScene();
  MazeCatch::RegisterScene();
  DinoRace::RegisterScene();
  RushHour::RegisterScene();
  SubwaySurfer::RegisterScene();
  Dentist::RegisterScene();
  Teeth::RegisterScene();
  Pizza::RegisterScene();
  Medical::RegisterScene();
  scenes::RegisterTransitionScene();
}
}  // namespace game
