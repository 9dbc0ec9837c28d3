#pragma once
// A pointer as game code reads it through Input::GetTouch.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;  // the pointer id: -1 for the mouse, 0, 1, ... for fingers
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;       // window pixels
  Vector2 deltaPosition;  // window pixels moved this frame
  Vector2 designPosition;
};

}  // namespace engine
