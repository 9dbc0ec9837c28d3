#pragma once
// What a pointer callback is told. Pointer ids: the mouse is -1, fingers are
// 0, 1, 2, ... (the lowest id free when the finger went down).
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  static constexpr int kMouseId = -1;

  int pointerId = kMouseId;
  Vector2 position;        // window pixels, origin top-left, y down
  Vector2 designPosition;  // UI design pixels
  Vector2 worldPosition;   // world units through the main camera (zero without one)
  Vector2 delta;           // window pixels moved since the previous callback of this pointer
  Vector2 designDelta;
  Vector2 worldDelta;
  Vector2 pressPosition;  // window pixels where the press began
  Vector2 pressDesignPosition;
  Vector2 pressWorldPosition;
  bool pressed = false;              // the pointer is held (mouse button or finger down)
  Handle<GameObject> pressedObject;  // the object the press began on
  Handle<GameObject> hoveredObject;  // the object under the pointer now

  bool isMouse() const { return pointerId == kMouseId; }
};

}  // namespace engine
