#pragma once
// One raw input event, as queued for the next Input stage. SDL events and
// scripted input are both turned into these, so they take the same path.
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
  enum class Type {
    PointerDown,   // mouse left button or a finger went down
    PointerMove,   // a held pointer moved, or the mouse moved at all
    PointerUp,     // the press ended
    PointerLeave,  // the mouse left the window
    KeyDown,
    KeyUp,
    MouseButtonDown,  // right (1) and middle (2) buttons; the left one is the pointer
    MouseButtonUp,
  };
  Type type = Type::PointerMove;
  int pointerId = -1;  // PointerEventData::kMouseId or a finger id from 0
  Vector2 position;    // window pixels
  Key key = Key::None;
  int button = 0;

  static InputEvent Pointer(Type t, int id, Vector2 windowPixels) { return {t, id, windowPixels, Key::None, 0}; }
  static InputEvent KeyEvent(Type t, Key k) { return {t, -1, {}, k, 0}; }
  static InputEvent Button(Type t, int button) { return {t, -1, {}, Key::None, button}; }
};

}  // namespace engine
