#pragma once
// Keeps its object under the pointer, on the z = 0 plane.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class FollowMouse : public engine::Component {
 public:
  engine::Vector3 pos;

  void Update() override;
};
