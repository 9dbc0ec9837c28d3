#pragma once
// Hit-testing: the object a pointer is over. Every live component that is also
// a Hittable takes part. UI targets (design pixels) are tried first, topmost
// (largest hitOrder) first; world targets only when no UI target was hit. On
// equal order the later component in scene order wins, as it is drawn later.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

GameObject* FindPointerTarget(Vector2 design, std::optional<Vector2> world);

}  // namespace engine
