#pragma once
// Draws a runner in front of the ones on the lanes behind it: its renderer's
// order follows its height (lower lanes are nearer), each frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"

namespace SubwaySurfer {

class LaneDepth : public engine::Component {
 public:
  engine::Handle<engine::Renderer> target;
  int baseOrder = 20;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(target); }
  void LateUpdate() override;
};

}  // namespace SubwaySurfer
