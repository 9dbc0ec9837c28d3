/*
 * Creates an off-screen picture, gives it to the effects camera as target and to the interface
 * image as sprite, and keeps that camera lined up with the main one. A scene-loaded subscription,
 * held from OnEnable to OnDisable, looks up the main camera and copies its view size. LateUpdate
 * then copies its position.
 */
#include "game/frame/ScreenEffectsCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/ui/Image.h"

ScreenEffectsCamera::ScreenEffectsCamera() = default;
// The target is cleared only if it is still this object's picture; one assigned since then stays.
ScreenEffectsCamera::~ScreenEffectsCamera() {
  // The camera must not keep drawing into a picture that is gone.
  if (engine::Camera* c = cam.get(); c && texture && c->targetTexture == texture.get()) c->targetTexture.Reset();
}

void ScreenEffectsCamera::Awake() {
  engine::Vector2 screen = engine::Graphics::CurrentOutputSize();
  texture = std::make_unique<engine::RenderTexture>(static_cast<int>(std::lround(screen.x)),
                                                    static_cast<int>(std::lround(screen.y)));
  if (engine::Camera* c = cam.get()) {
    c->SetEnabled(true);
    c->targetTexture = *texture;
  } else {
    engine::Log::Warning("ScreenEffectsCamera: '" + gameObject().name + "' has no camera");
  }
  if (engine::Image* image = targetImage.get()) {
    image->sprite = texture->ToSprite();
    image->color = engine::Color::White();
  }
}

void ScreenEffectsCamera::OnEnable() {
  // Removing first keeps it to one subscription however often the component is enabled.
  engine::SceneManager::sceneLoaded().RemoveOwner(this);
  engine::SceneManager::sceneLoaded().Add(
      this, [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void ScreenEffectsCamera::OnDisable() { engine::SceneManager::sceneLoaded().RemoveOwner(this); }

void ScreenEffectsCamera::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
  mainCamera = engine::Camera::main();
  // The lookup may return the effects camera itself, which must not follow itself.
  if (mainCamera == cam) mainCamera.Reset();
  // The view size is copied only here, so a main camera that zooms between loads is not matched
  // until the next one.
  if (engine::Camera* main = mainCamera.get(); main && cam) cam->orthographicSize = main->orthographicSize;
}

// Nothing moves while either camera is missing, as before a scene load has set mainCamera.
void ScreenEffectsCamera::LateUpdate() {
  engine::Camera* main = mainCamera.get();
  engine::Camera* effects = cam.get();
  if (main && effects) effects->transform().SetPosition(main->transform().position());
}
