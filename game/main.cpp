/*
 * Starts the engine with the game's scene registration and returns its result as the exit code.
 */
#include "engine/app/App.h"
#include "game/scenes/RegisterScenes.h"

int main(int argc, char **argv) {
  return engine::App::Run(argc, argv, game::RegisterScenes);
}
