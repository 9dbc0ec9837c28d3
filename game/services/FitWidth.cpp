/*
 * Scales a sprite once on waking so that it spans the main camera's view; Fit can be called again
 * after the view changes.
 */
#include "game/services/FitWidth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/drawables/SpriteRenderer.h"

void FitWidth::Awake() { Fit(); }

void FitWidth::Fit() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  engine::Camera* camera = engine::Camera::main();
  engine::Vector3 before = transform().localScale();
  // A zero x scale is refused because the proportions below divide by it.
  if (!sprite || !camera || before.x == 0) {
    engine::Log::Warning("FitWidth: '" + gameObject().name + "' needs a sprite, a main camera and a width");
    return;
  }
  // Measured at scale one, so the result does not depend on the former size.
  transform().SetLocalScale(engine::Vector3::One());
  float w = sprite->worldBounds().width;
  if (w <= 0) {
    transform().SetLocalScale(before);
    return;
  }
  engine::Vector2 screen = engine::Graphics::CurrentOutputSize();
  float visible = 2 * camera->orthographicSize * screen.x / screen.y;
  float k = visible / w;
  // With 16 units visible and a sprite 8 wide, k is 2, and a former scale of (1, 0.5, 1) becomes
  // (2, 1, 2).
  transform().SetLocalScale({k, before.y / before.x * k, before.z / before.x * k});
}
