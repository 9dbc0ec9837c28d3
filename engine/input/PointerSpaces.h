#pragma once
// Conversions of pointer positions between window pixels, UI design pixels and
// world units, through the current Graphics and the main camera. Without a
// Graphics the window is taken to be the design size; without a main camera
// there is no world position.
#include <optional>

#include "engine/core/Math.h"

namespace engine::PointerSpaces {

Vector2 WindowToDesign(Vector2 windowPixels);
Vector2 DesignToWindow(Vector2 design);
std::optional<Vector2> WindowToWorld(Vector2 windowPixels);
std::optional<Vector2> WorldToDesign(Vector2 world);

}  // namespace engine::PointerSpaces
