/*
 * Centres the stage on the main camera and scales it to the view, so a layout made for the design
 * size fits at any zoom.
 */
#include "game/progress/FinishScreenStage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"

namespace {
constexpr float kDesignHalfHeight = 3.75f;  // world units: half the 750 px reference height
constexpr float kDesignWidth = 13.34f, kDesignHeight = 7.5f;
}  // namespace

void FinishScreenStage::Follow() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 at = camera->transform().position();
  engine::Rect view = camera->visibleWorldRect();
  // An orthographicSize of 7.5 doubles the stage; zero or less falls back to 1.
  float scale = camera->orthographicSize > 0 ? camera->orthographicSize / kDesignHalfHeight : 1;
  // A view narrower than the design (4:3) shrinks the stage to its width.
  if (view.width > 0) scale = std::min(scale, view.width / kDesignWidth);
  transform().SetPosition({at.x, at.y, 0});
  transform().SetLocalScale(scale);
  if (auto* bg = backdrop.get()) {
    // Divided by the stage's scale, which shrinks the backdrop too. A 10 by 7.5 view gives scale
    // 0.75 and cover 1.33.
    float cover = std::max(view.width / (kDesignWidth * scale), view.height / (kDesignHeight * scale));
    bg->transform().SetLocalScale(std::max(cover, 1.0f));
  }
}
