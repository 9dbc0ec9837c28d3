#pragma once
// Plays one animation of its object's rig when a touch goes down on it, then
// goes back to the rig's looping "idle".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SkeletonAnimation;
}

class PlayAnimation : public engine::Component {
 public:
  std::string animationName;
  engine::Handle<engine::SkeletonAnimation> anim;

  void Start() override;
  void OnPointerDown(const engine::PointerEventData&) override;
};
