#pragma once
// Keeps the finish screen's world part (its backdrop, the hero panel and the
// figures) in front of the game's main camera, whatever the game did with
// it: placed at the camera and scaled as the canvas is, so that the 13.34 x
// 7.5 stage fits the view and one stage unit is 100 of the canvas's design
// pixels; the panels laid out on the canvas then stand beside the hero panel
// on a 4:3 tablet as on a phone. The backdrop grows to cover wider or taller
// windows.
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
