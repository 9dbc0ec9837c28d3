#pragma once
// Scene builders by name, and asynchronous loading, merging and unloading.
// Loads run at the end of the frame they were asked in and activate no
// earlier than the next frame; their progress is the preloading of the
// scene's assets, and it stops at 0.9 while activation is held.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

struct SceneBuilder {
  std::function<void(Scene&)> build;
  // Asset names to preload before the scene is built (what progress measures).
  std::function<std::vector<std::string>()> assets;
};

class SceneRegistry {
 public:
  static SceneRegistry& Instance();
  void Register(const std::string& name, SceneBuilder builder);
  void Register(const std::string& name, std::function<void(Scene&)> build) {
    Register(name, SceneBuilder{std::move(build), {}});
  }
  const SceneBuilder* Find(const std::string& name) const;
  bool Contains(const std::string& name) const { return Find(name) != nullptr; }
  std::vector<std::string> Names() const;
  void Clear() { builders_.clear(); }

 private:
  std::map<std::string, SceneBuilder> builders_;
};

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return sceneName_; }
  // The scene a finished load built (null before, on failure, or once unloaded).
  Scene* scene() const { return target_.get(); }
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  enum class Kind { Load, Unload };
  Kind kind_ = Kind::Load;
  std::string sceneName_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  Handle<Scene> target_;  // the scene unloaded, or the scene a load built
  std::vector<std::string> pendingAssets_;
  size_t totalAssets_ = 0;
  bool assetsListed_ = false;
  int64_t requestedFrame_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

// All-static front; the state lives in the current Runtime.
class SceneManager {
 public:
  static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads at the end of this frame, without preloading.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr UnloadSceneAsync(Scene& scene);
  static AsyncOperationPtr UnloadSceneAsync(const std::string& name);
  // Moves every root of `source` into `destination` and unloads `source`.
  static void MergeScenes(Scene& source, Scene& destination);
  static void DontDestroyOnLoad(GameObject& object);

  static Scene& GetActiveScene();
  static bool SetActiveScene(Scene& scene);
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene& GetSceneAt(int index);
  // The scene that holds objects kept across loads.
  static Scene& PersistentScene();
  static Event<Scene&, LoadSceneMode>& sceneLoaded();
  static Event<Scene&>& sceneUnloaded();

  // Called by the scene stage of the frame.
  static void ProcessOperations();
  // How preloads reach the asset layer (set by the app).
  static void SetPreloader(std::function<void(const std::string&)> preload);

  struct State;

 private:
  static void UnloadNow(Scene& scene);
};

struct SceneManager::State {
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  std::deque<AsyncOperationPtr> queue;
  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  std::function<void(const std::string&)> preload;
  Scene* building = nullptr;
  // Enough for a scene's whole list in one frame, so its pictures are made
  // together; more wait for the next.
  int preloadsPerFrame = 64;
};

}  // namespace engine
