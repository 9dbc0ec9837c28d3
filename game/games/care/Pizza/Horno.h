#pragma once
// The oven: the pizza slides through it from its mouth in the kitchen to the
// counter where the bowls wait, while the camera follows.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Pizza {

class Horno : public engine::Component {
 public:
  engine::Handle<engine::GameObject> position1, position2;  // scene
  engine::Handle<engine::GameObject> sandwitchTransform;    // scene: what goes through

  engine::Routine HorningRoutine();
};

}  // namespace Pizza
