#pragma once
// Where the automation script and the test harness point at a named object:
// the centre of its UI rectangle when it has a RectTransform, else its world
// position through the main camera, in design pixels.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

std::optional<Vector2> DesignCentreOf(const GameObject& object);
// Looks the object up with GameObject::Find; on failure `why` says what went
// wrong.
std::optional<Vector2> DesignCentreOf(std::string_view nameOrPath, std::string& why);

}  // namespace engine
