#pragma once
// Sits on each maze template: where its hero and its glimmets start. When a
// copy of the template comes on screen it hands them to the controller.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/services/RunHandle.h"

namespace MazeCatch {

class Controller;

class LevelCreator : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when it wakes
  engine::Vector2 playerPos;
  std::vector<engine::Vector2> glimmetsPos;

  void Start() override;
};

}  // namespace MazeCatch
