#pragma once
// A second camera that follows the scene's main camera and draws into an
// off-screen picture of the screen's size, shown full screen on the
// interface: effects drawn by it (its culling mask picks their layers) appear
// above the scene and its interface below.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

namespace engine {
class Camera;
class Image;
class RenderTexture;
class Scene;
}  // namespace engine

class ScreenEffectsCamera : public engine::Component {
 public:
  engine::Handle<engine::Image> targetImage;
  engine::Handle<engine::Camera> cam;
  std::unique_ptr<engine::RenderTexture> texture;
  engine::Handle<engine::Camera> mainCamera;  // looked up again at each scene load

  ScreenEffectsCamera();
  ~ScreenEffectsCamera() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
};
