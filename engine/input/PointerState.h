#pragma once
// Everything tracked about one pointer between its events.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/Touch.h"

namespace engine {

struct PointerState {
  int id = PointerEventData::kMouseId;
  bool pressed = false;
  bool endedThisFrame = false;
  TouchPhase phase = TouchPhase::Began;
  uint64_t pressOrder = 0;  // touches are listed in the order they went down
  Vector2 position;
  Vector2 frameStartPosition;  // for the per-frame delta of Touch
  Vector2 pressPosition;
  Vector2 dragFrom;  // where the last drag callback (or the press) left off
  bool dragPending = false;
  Handle<GameObject> pressedObject;
  Handle<GameObject> hoveredObject;

  bool isMouse() const { return id == PointerEventData::kMouseId; }
};

}  // namespace engine
