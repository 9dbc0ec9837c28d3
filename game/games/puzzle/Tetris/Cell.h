#pragma once
// One square of the board. Its touch area is what the drop looks for under
// the held block; it is blocked while a placed block covers it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/RunHandle.h"

namespace Tetris {

class Controller;

class Cell : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when it wakes
  int x = 0, y = 0;  // board coordinates; y grows upward in the world
  bool blocked = false;
};

}  // namespace Tetris
