#pragma once
// Input made up by the automation script and by tests. Positions are design
// pixels; they are turned into window pixels and queued exactly like SDL
// events, so they reach the game by the same path on the next Input stage.
// Scripted presses are a finger (pointer id 0) unless told otherwise.
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

class ScriptedInput {
 public:
  static constexpr int kDefaultPointer = 0;

  // False (logged) when no input system is running.
  static bool Press(Vector2 design, int pointerId = kDefaultPointer);
  static bool Move(Vector2 design, int pointerId = kDefaultPointer);
  static bool Release(Vector2 design, int pointerId = kDefaultPointer);
  static bool KeyDown(Key key);
  static bool KeyUp(Key key);
};

}  // namespace engine
