/*
 * Carries out a scene change as one routine: fade in, load with activation held back, activate,
 * fade out, destroy itself. Load opens the overlay and stores the destination in a per-run
 * service, and Run reads it only after the fade-in.
 */
#include "game/frame/Transition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerScenes.h"

namespace {
struct NextScene {
  std::string name = "Menu";
};
}  // namespace

std::string& Transition::sceneToLoad() { return engine::Runtime::Current().Service<NextScene>().name; }

void Transition::Load(const std::string& scene) {
  ManagerScenes::LoadSceneAdditive("Transition");
  sceneToLoad() = scene;
}

void Transition::Start() { StartRoutine(Run()); }

void Transition::Tint(float x) {
  // Colour and alpha scale together: 0.5 gives half brightness at half opacity.
  if (auto* i = image.get()) i->color = {x, x, x, x};
}

engine::Routine Transition::Run() {
  engine::Log::Info("Transition: Start");
  // The load below is a Single one, which closes the open scenes; without this the object would go
  // with them before fading out.
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  float t = 0;
  while (t < fadeTime) {
    Tint(std::clamp(t / fadeTime, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
  }
  Tint(1);
  engine::AsyncOperationPtr op = ManagerScenes::LoadScene(sceneToLoad());
  // With activation held, the first wait goes only to 0.9; the rest is waited for once activation
  // is allowed.
  op->allowSceneActivation = false;
  while (op->progress() < 0.9f) {
    engine::Log::Info("loading... " + std::to_string(op->progress()));
    co_await engine::NextFrame{};
  }
  engine::Log::Info("Transition: Unloading previous scene..");
  op->allowSceneActivation = true;
  while (op->progress() < 1) {
    engine::Log::Info("LOADING... " + std::to_string(op->progress()));
    co_await engine::NextFrame{};
  }
  engine::Log::Info("Transition: Completed!");
  t = 0;
  while (t < fadeTime) {
    Tint(1 - std::clamp(t / fadeTime, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
  }
  Tint(0);
  engine::Destroy(&gameObject());
}
