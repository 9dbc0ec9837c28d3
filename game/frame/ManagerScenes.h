#pragma once
// The one way scenes are opened and closed: alone, on top, on top merged into
// the active scene, and closed again. Tracks the active and previous scene.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class ManagerScenes {
 public:
  struct Additive {
    std::string name;
    engine::Handle<engine::Scene> scene;
  };

  // What it tracks, for one engine run.
  static std::string& previousScene();
  static std::optional<std::string>& activeScene();  // none until the first scene-loaded notice
  static engine::Handle<engine::Scene>& activeSceneObject();
  static std::vector<Additive>& additiveScenes();
  static engine::Handle<engine::Scene>& lastAdditive();
  static std::function<void()>& actionOnLoad();

  static void Initialize();
  static engine::AsyncOperationPtr LoadScene(const std::string& name);
  static engine::AsyncOperationPtr ReloadScene();
  static engine::AsyncOperationPtr UnloadScene();
  static engine::AsyncOperationPtr UnloadScene(const std::string& name);
  static engine::AsyncOperationPtr LoadSceneAdditive(const std::string& name);
  static engine::AsyncOperationPtr LoadSceneAdditiveMerge(const std::string& name);
  static std::vector<engine::AsyncOperationPtr> UnloadSceneAdditive(const std::string& name, bool all);
  static void ExitGame();
  static void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
};
