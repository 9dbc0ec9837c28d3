#pragma once
// Keeps the finish screen's world part (its backdrop, the hero panel and the
// figures) in front of the game's main camera, whatever the game did with
// it: placed at the camera and scaled by its vertical extent, so one stage
// unit is one design pixel / 100 on screen. The backdrop grows to cover wider
// or taller windows.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

class FinishScreenStage : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> backdrop;  // drawn at the design size, 1334 x 750

  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void Follow();
};
