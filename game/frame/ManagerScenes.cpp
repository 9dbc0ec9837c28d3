/*
 * Forwards scene requests to the engine and keeps a record of what is open. Requests go out
 * through the load and unload methods; notices come back through OnSceneLoaded, which Initialize
 * has to subscribe first. That handler moves the active and previous scene on and runs the one
 * pending action. The record is a service of the current engine run, shared by the static methods.
 */
#include "game/frame/ManagerScenes.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using engine::AsyncOperationPtr;
using engine::LoadSceneMode;
using engine::SceneManager;

namespace {

struct Tracked {
  std::string previousScene;
  std::optional<std::string> activeScene;
  engine::Handle<engine::Scene> activeSceneObject;
  std::vector<ManagerScenes::Additive> additiveScenes;
  engine::Handle<engine::Scene> lastAdditive;
  std::function<void()> actionOnLoad;
};

Tracked& State() { return engine::Runtime::Current().Service<Tracked>(); }

}  // namespace

std::string& ManagerScenes::previousScene() { return State().previousScene; }
std::optional<std::string>& ManagerScenes::activeScene() { return State().activeScene; }
engine::Handle<engine::Scene>& ManagerScenes::activeSceneObject() { return State().activeSceneObject; }
std::vector<ManagerScenes::Additive>& ManagerScenes::additiveScenes() { return State().additiveScenes; }
engine::Handle<engine::Scene>& ManagerScenes::lastAdditive() { return State().lastAdditive; }
std::function<void()>& ManagerScenes::actionOnLoad() { return State().actionOnLoad; }

void ManagerScenes::Initialize() {
  // The record's address serves as the subscription key. Removing it before adding means a
  // repeated Initialize still leaves a single subscription, so a load is not handled twice.
  Tracked* owner = &State();
  SceneManager::sceneLoaded().RemoveOwner(owner);
  SceneManager::sceneLoaded().Add(owner, &ManagerScenes::OnSceneLoaded);
}

AsyncOperationPtr ManagerScenes::LoadScene(const std::string& name) {
  return SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
}

AsyncOperationPtr ManagerScenes::ReloadScene() { return LoadScene(activeScene().value_or("")); }

AsyncOperationPtr ManagerScenes::UnloadScene() { return UnloadScene(activeScene().value_or("")); }

AsyncOperationPtr ManagerScenes::UnloadScene(const std::string& name) { return SceneManager::UnloadSceneAsync(name); }

AsyncOperationPtr ManagerScenes::LoadSceneAdditive(const std::string& name) {
  auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
  // The record names the scene this load creates; it is filled in once built.
  additiveScenes().push_back({name, {}});
  // An unload may erase entries before this load completes and shift the positions. The callback
  // therefore checks the size, the name and that the handle is still empty before it fills the
  // entry.
  size_t index = additiveScenes().size() - 1;
  op->completed.Add([index, name](engine::AsyncOperation& done) {
    if (index < additiveScenes().size() && additiveScenes()[index].name == name && !additiveScenes()[index].scene)
      additiveScenes()[index].scene = engine::Handle<engine::Scene>(done.scene());
  });
  return op;
}

AsyncOperationPtr ManagerScenes::LoadSceneAdditiveMerge(const std::string& name) {
  auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
  // Runs from OnSceneLoaded, which sets lastAdditive before it calls the action; both handles are
  // looked up at that time, not now.
  actionOnLoad() = [] {
    engine::Scene* overlay = lastAdditive().get();
    engine::Scene* active = activeSceneObject().get();
    if (overlay && active) SceneManager::MergeScenes(*overlay, *active);
  };
  return op;
}

std::vector<AsyncOperationPtr> ManagerScenes::UnloadSceneAdditive(const std::string& name, bool all) {
  std::vector<AsyncOperationPtr> ops;
  // Walking backwards takes the newest match first and lets an erase leave the entries still to
  // visit in place. With A, B, A open and `all` false, only the last A goes.
  for (size_t i = additiveScenes().size(); i-- > 0;) {
    if (additiveScenes()[i].name != name) continue;
    // A copy, because the entry is erased before its handle is used.
    Additive record = additiveScenes()[i];
    additiveScenes().erase(additiveScenes().begin() + static_cast<std::ptrdiff_t>(i));
    // The handle picks out the exact scene when several share a name; while it is empty, the name
    // is all there is to go by.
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
  // The first notice only adopts the scene: there is no previous one to record, and a pending
  // action stays in its slot for a later load.
  if (!activeScene()) {
    activeScene() = scene.name();
    activeSceneObject() = engine::Handle<engine::Scene>(scene);
    return;
  }
  if (mode == LoadSceneMode::Additive) lastAdditive() = engine::Handle<engine::Scene>(scene);
  if (mode == LoadSceneMode::Single) {
    // Has to come before the next line overwrites the name.
    previousScene() = *activeScene();
    activeScene() = scene.name();
    activeSceneObject() = engine::Handle<engine::Scene>(scene);
  }
  if (actionOnLoad()) {
    // The slot is emptied before the call, so an action that stores a follow-up in it does not
    // have that wiped afterwards.
    auto action = std::move(actionOnLoad());
    actionOnLoad() = nullptr;
    action();
  }
}
