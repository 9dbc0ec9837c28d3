/*
 * Wraps SceneManager and records which scenes are open. Loads are asynchronous: a call only starts
 * one, and the active, previous and last additive scenes are updated in OnSceneLoaded, which is
 * heard only after Initialize has subscribed it. The records are static and shared, and
 * ResetIfNewRun clears them when the engine run changes.
 */
#include "game/frame/ManagerScenes.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using engine::AsyncOperationPtr;
using engine::LoadSceneMode;
using engine::SceneManager;

std::string ManagerScenes::previousScene;
std::optional<std::string> ManagerScenes::activeScene;
engine::Handle<engine::Scene> ManagerScenes::activeSceneObject;
std::vector<ManagerScenes::Additive> ManagerScenes::additiveScenes;
engine::Handle<engine::Scene> ManagerScenes::lastAdditive;
std::function<void()> ManagerScenes::actionOnLoad;

namespace {
// The run the static state belongs to. Its address also serves as the owner key of the sceneLoaded
// subscription.
uint64_t initializedRun = 0;
}

// Static state belongs to one engine run; a new run (tests start many) starts clean.
void ManagerScenes::ResetIfNewRun() {
  uint64_t run = engine::Runtime::Current().id();
  if (initializedRun == run) return;
  initializedRun = run;
  previousScene.clear();
  activeScene.reset();
  activeSceneObject.Reset();
  additiveScenes.clear();
  lastAdditive.Reset();
  actionOnLoad = nullptr;
}

void ManagerScenes::Initialize() {
  ResetIfNewRun();
  // Removing first keeps a single subscription when Initialize is called again.
  SceneManager::sceneLoaded().RemoveOwner(&initializedRun);
  SceneManager::sceneLoaded().Add(&initializedRun, &ManagerScenes::OnSceneLoaded);
}

AsyncOperationPtr ManagerScenes::LoadScene(const std::string& name) {
  return SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
}

AsyncOperationPtr ManagerScenes::ReloadScene() { return LoadScene(activeScene.value_or("")); }

AsyncOperationPtr ManagerScenes::UnloadScene() { return UnloadScene(activeScene.value_or("")); }

AsyncOperationPtr ManagerScenes::UnloadScene(const std::string& name) { return SceneManager::UnloadSceneAsync(name); }

AsyncOperationPtr ManagerScenes::LoadSceneAdditive(const std::string& name) {
  ResetIfNewRun();
  auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
  // The record names the scene this load creates; it is filled in once built.
  additiveScenes.push_back({name, {}});
  size_t index = additiveScenes.size() - 1;
  // Erasing records shifts the indexes, so the name and the empty slot are checked before writing.
  // A record left unfilled is later unloaded by name.
  op->completed.Add([index, name](engine::AsyncOperation& done) {
    if (index < additiveScenes.size() && additiveScenes[index].name == name && !additiveScenes[index].scene)
      additiveScenes[index].scene = engine::Handle<engine::Scene>(done.scene());
  });
  return op;
}

AsyncOperationPtr ManagerScenes::LoadSceneAdditiveMerge(const std::string& name) {
  ResetIfNewRun();
  auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
  // The scene does not exist yet, so the merge is parked here and OnSceneLoaded runs it once. No
  // entry goes into additiveScenes, so UnloadSceneAdditive will not find this overlay.
  actionOnLoad = [] {
    engine::Scene* overlay = lastAdditive.get();
    engine::Scene* active = activeSceneObject.get();
    if (overlay && active) SceneManager::MergeScenes(*overlay, *active);
  };
  return op;
}

std::vector<AsyncOperationPtr> ManagerScenes::UnloadSceneAdditive(const std::string& name, bool all) {
  ResetIfNewRun();
  std::vector<AsyncOperationPtr> ops;
  // Going backwards closes the newest match first and keeps the indexes still to be visited valid
  // after an erase. With all false it stops after one; without a match the result is empty.
  for (size_t i = additiveScenes.size(); i-- > 0;) {
    if (additiveScenes[i].name != name) continue;
    Additive record = additiveScenes[i];
    additiveScenes.erase(additiveScenes.begin() + static_cast<std::ptrdiff_t>(i));
    if (engine::Scene* s = record.scene.get())
      ops.push_back(SceneManager::UnloadSceneAsync(*s));
    else
      ops.push_back(SceneManager::UnloadSceneAsync(name));
    if (!all) break;
  }
  return ops;
}

void ManagerScenes::ExitGame() { engine::Runtime::Current().RequestQuit(); }

void ManagerScenes::OnSceneLoaded(engine::Scene& scene, LoadSceneMode mode) {
  ResetIfNewRun();
  // The first scene reported becomes the active one whatever its mode. Returning here leaves a
  // pending merge for the overlay it is meant for.
  if (!activeScene) {
    activeScene = scene.name();
    activeSceneObject = engine::Handle<engine::Scene>(scene);
    return;
  }
  if (mode == LoadSceneMode::Additive) lastAdditive = engine::Handle<engine::Scene>(scene);
  if (mode == LoadSceneMode::Single) {
    previousScene = *activeScene;
    activeScene = scene.name();
    activeSceneObject = engine::Handle<engine::Scene>(scene);
  }
  if (actionOnLoad) {
    // The slot is emptied before the call, so an action that sets a new actionOnLoad does not have
    // it wiped.
    auto action = std::move(actionOnLoad);
    actionOnLoad = nullptr;
    action();
  }
}
