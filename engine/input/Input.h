#pragma once
// What game code reads about input this frame. The mouse and fingers are one
// pointer model: while its left button is held the mouse is a touch with id -1;
// fingers have ids 0, 1, 2, ... Mouse button 0 is the primary pointer (the
// left button, or the first finger down). Down and Up edges are true only in
// the frame they happen. Everything reads as "nothing pressed" when no input
// system is running.
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Window pixels, origin top-left, y down.
  static Vector2 mousePosition();
  static Vector2 pointerDesignPosition();
  // Through the main camera; zero without one.
  static Vector2 pointerWorldPosition();

  static int touchCount();
  static Touch GetTouch(int index);

  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
};

}  // namespace engine
