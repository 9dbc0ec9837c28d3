/*
 * Loads, unloads and merges the scenes of the current runtime. Requests become AsyncOperation
 * entries in a queue, and ProcessOperations works through it once per frame, after drawing,
 * strictly from the front: a load that is still preloading or not yet allowed to activate holds
 * back whatever is queued behind it. Scene contents come from the builders in SceneRegistry. The
 * persistent scene stands outside the scene list, so neither a Single load nor SetActiveScene
 * touches it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

SceneManager::State& St() { return Runtime::Current().scenes(); }

}  // namespace

void SceneManager::UnloadNow(Scene& scene) {
  auto& st = St();
  Runtime& rt = Runtime::Current();
  auto roots = scene.GetRootGameObjects();
  for (GameObject* r : roots)
    if (r->IsAlive()) rt.DestroyNow(*r);
  auto it = std::find_if(st.scenes.begin(), st.scenes.end(),
                         [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (it == st.scenes.end()) return;
  // Keeps the scene alive after it leaves the list, so sceneUnloaded handlers can still read it;
  // it is freed on return.
  std::unique_ptr<Scene> owned = std::move(*it);
  st.scenes.erase(it);
  owned->loaded_ = false;
  if (st.active == owned.get()) st.active = st.scenes.empty() ? nullptr : st.scenes.front().get();
  st.sceneUnloaded.Raise(*owned);
}

SceneRegistry& SceneRegistry::Instance() {
  // Built on first use, so registrations from static initialisers in other sources work in any
  // order.
  static SceneRegistry registry;
  return registry;
}

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

const SceneBuilder* SceneRegistry::Find(const std::string& name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, b] : builders_) out.push_back(name);
  return out;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Load;
  op->sceneName_ = name;
  op->mode_ = mode;
  op->requestedFrame_ = Time::frameCount;
  // An unknown name comes back already done and failed. It isn't queued, so completed is not
  // raised for it.
  if (!SceneRegistry::Instance().Contains(name)) {
    Log::Error("SceneManager: unknown scene '" + name + "'");
    op->failed_ = true;
    op->done_ = true;
    op->progress_ = 1;
    return op;
  }
  St().queue.push_back(op);
  return op;
}

// This too goes through the queue: asked for in frame 10, the scene is built in frame 11 at the
// earliest.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto op = LoadSceneAsync(name, mode);
  op->assetsListed_ = true;  // no preloading: assets load when first drawn
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene& scene) {
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Unload;
  op->sceneName_ = scene.name();
  // A handle, since the scene may be gone when its turn comes; the operation then fails.
  op->target_ = Handle<Scene>(scene);
  op->requestedFrame_ = Time::frameCount;
  St().queue.push_back(op);
  return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
  if (Scene* s = GetSceneByName(name)) return UnloadSceneAsync(*s);
  Log::Error("SceneManager: cannot unload '" + name + "': it is not loaded");
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  op->failed_ = op->done_ = true;
  op->progress_ = 1;
  return op;
}

// The objects move without teardown callbacks, yet sceneUnloaded is still raised for the emptied
// source if it was in the scene list.
void SceneManager::MergeScenes(Scene& source, Scene& destination) {
  if (&source == &destination || !source.isLoaded()) return;
  auto roots = source.GetRootGameObjects();
  for (GameObject* r : roots) {
    source.RemoveRoot(*r);
    destination.Adopt(*r);
    destination.AddRoot(*r);
  }
  auto& st = St();
  auto it = std::find_if(st.scenes.begin(), st.scenes.end(),
                         [&](const std::unique_ptr<Scene>& s) { return s.get() == &source; });
  if (it == st.scenes.end()) return;
  std::unique_ptr<Scene> owned = std::move(*it);
  st.scenes.erase(it);
  owned->loaded_ = false;
  if (st.active == owned.get()) st.active = &destination;
  st.sceneUnloaded.Raise(*owned);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  // Adopt takes a whole subtree, so the move starts at the top ancestor and takes the object's
  // siblings along.
  Transform& root = object.transform().root();
  GameObject& r = root.gameObject();
  Scene& persistent = PersistentScene();
  if (&r.scene() == &persistent) return;
  r.scene().RemoveRoot(r);
  persistent.Adopt(r);
  persistent.AddRoot(r);
}

Scene& SceneManager::GetActiveScene() {
  auto& st = St();
  // Unloading the last scene leaves active null; an empty scene then fills in, so there is one to
  // return.
  if (!st.active) {
    st.scenes.push_back(std::make_unique<Scene>("Untitled"));
    st.active = st.scenes.back().get();
  }
  return *st.active;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  auto& st = St();
  for (auto& s : st.scenes)
    if (s.get() == &scene) {
      st.active = &scene;
      return true;
    }
  return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : St().scenes)
    if (s->name() == name) return s.get();
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(St().scenes.size()); }

// at() throws for an index out of range; a negative one turns into a huge size_t and throws as
// well.
Scene& SceneManager::GetSceneAt(int index) { return *St().scenes.at(static_cast<size_t>(index)); }

Scene& SceneManager::PersistentScene() { return *St().persistent; }

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return St().sceneLoaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return St().sceneUnloaded; }

void SceneManager::SetPreloader(std::function<void(const std::string&)> preload) { St().preload = std::move(preload); }

void SceneManager::ProcessOperations() {
  auto& st = St();
  Runtime& rt = Runtime::Current();
  while (!st.queue.empty()) {
    // This shared_ptr keeps the operation alive after it is popped.
    AsyncOperationPtr op = st.queue.front();
    if (op->kind_ == AsyncOperation::Kind::Unload) {
      st.queue.pop_front();
      if (Scene* s = op->target_.get(); s && s->isLoaded())
        UnloadNow(*s);
      else
        op->failed_ = true;
      op->progress_ = 1;
      op->done_ = true;
      op->completed.Raise(*op);
      continue;
    }

    const SceneBuilder* builder = SceneRegistry::Instance().Find(op->sceneName_);
    if (!builder) {  // unregistered since it was asked for
      st.queue.pop_front();
      Log::Error("SceneManager: unknown scene '" + op->sceneName_ + "'");
      op->failed_ = op->done_ = true;
      op->progress_ = 1;
      op->completed.Raise(*op);
      continue;
    }
    if (!op->assetsListed_) {
      op->assetsListed_ = true;
      if (builder->assets) {
        try {
          // If listing throws, the load goes on without preloading.
          op->pendingAssets_ = builder->assets();
        } catch (const std::exception& e) {
          Log::Error("SceneManager: asset list of '" + op->sceneName_ + "' failed: " + e.what());
        }
        // Reversed so that pop_back below takes the assets in their listed order.
        std::reverse(op->pendingAssets_.begin(), op->pendingAssets_.end());
      }
      op->totalAssets_ = op->pendingAssets_.size();
    }
    // With 5 assets and 2 preloads per frame, 2, 4 and then 5 are done, so progress reads 0.36,
    // 0.72 and 0.9. Activation can follow in the same call as the last preload.
    for (int i = 0; i < st.preloadsPerFrame && !op->pendingAssets_.empty(); ++i) {
      std::string asset = std::move(op->pendingAssets_.back());
      op->pendingAssets_.pop_back();
      if (st.preload) st.preload(asset);
    }
    // The fraction first, so a finished preload reads exactly 0.9 (0.9f * 9 / 9 is just below it).
    op->progress_ = op->totalAssets_ == 0 ? 0.9f
                                          : 0.9f * (static_cast<float>(op->totalAssets_ - op->pendingAssets_.size()) /
                                                    static_cast<float>(op->totalAssets_));
    // Activation waits for the preload, for permission, and for a later frame.
    if (!op->pendingAssets_.empty() || !op->allowSceneActivation || Time::frameCount <= op->requestedFrame_) return;
    st.queue.pop_front();

    if (op->mode_ == LoadSceneMode::Single) {
      std::vector<Scene*> old;
      // UnloadNow erases from st.scenes, so the loop needs its own list.
      for (auto& s : st.scenes) old.push_back(s.get());
      for (Scene* s : old) UnloadNow(*s);
    }
    st.scenes.push_back(std::make_unique<Scene>(op->sceneName_));
    Scene& scene = *st.scenes.back();
    st.building = &scene;
    op->target_ = Handle<Scene>(scene);
    // Awake and OnEnable wait until the builder has finished, so they can find objects created
    // later in the same build.
    rt.BeginDeferAwake();
    bool ok = true;
    try {
      builder->build(scene);
    } catch (const std::exception& e) {
      ok = false;
      Log::Error("SceneManager: scene '" + op->sceneName_ + "' failed to build: " + e.what());
    } catch (...) {
      ok = false;
      Log::Error("SceneManager: scene '" + op->sceneName_ + "' failed to build");
    }
    st.building = nullptr;
    if (!ok) {
      // Deferral must end on this path too, or later components would never get their Awake.
      rt.EndDeferAwake();
      UnloadNow(scene);
      op->failed_ = true;
    } else {
      // Set before EndDeferAwake, so Awake already sees the new scene as active after a Single
      // load. An additive load takes over only when no scene is active.
      if (op->mode_ == LoadSceneMode::Single || !st.active) st.active = &scene;
      rt.EndDeferAwake();
      st.sceneLoaded.Raise(scene, op->mode_);
    }
    // A failed Single load has removed the old scenes and its own; GetActiveScene then adds an
    // empty one.
    if (!st.active) GetActiveScene();
    op->progress_ = 1;
    op->done_ = true;
    // Raised last, so handlers see the operation in its final state.
    op->completed.Raise(*op);
  }
}

}  // namespace engine
