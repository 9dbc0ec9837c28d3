// Frames from the start-up scene to an active "Menu" at the fixed step of
// headless runs (1/60 s): the splash, the star burst and the transition.
#include <SDL2/SDL.h>

#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;

int main(int, char**) {
  bench::UseBuiltAssets();
  game::RegisterScenes();

  TestHarness h;
  if (!h.LoadScene("Boot")) return 1;
  int64_t first = Time::frameCount;
  if (!h.RunUntil([] { return SceneManager::GetActiveScene().name() == "Menu"; }, 60)) return 1;
  std::printf("startup_to_menu_frames: %lld frames\n", static_cast<long long>(Time::frameCount - first));
  return 0;
}
