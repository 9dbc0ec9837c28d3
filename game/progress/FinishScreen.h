#pragma once
// The shared finish screen laid over a game when it ends. Main hands it the
// level that just ended before opening the scene "FinishScreen".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Level;

class FinishScreen : public engine::Component {
 public:
  static inline engine::Handle<Level> level;
};
