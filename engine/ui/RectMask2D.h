#pragma once
// Clips the drawing (and the touching) of its object's children to its
// RectTransform's rectangle, as an axis-aligned box on screen; scroll lists
// use it.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
