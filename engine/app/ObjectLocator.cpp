/*
 * Turns an object, or a name to look up, into the design-pixel point where a pointer should aim at
 * it.
 */
#include "engine/app/ObjectLocator.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerSpaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> DesignCentreOf(const GameObject& object) {
  // The rectangle wins even when a main camera exists, because only objects without one are placed
  // through the camera.
  if (const auto* rect = object.GetComponent<RectTransform>()) return rect->canvasCenter();
  return PointerSpaces::WorldToDesign(Vector2(object.transform().position()));
}

std::optional<Vector2> DesignCentreOf(std::string_view nameOrPath, std::string& why) {
  GameObject* g = GameObject::Find(nameOrPath);
  if (!g) {
    why = "no active object '" + std::string(nameOrPath) + "'";
    return std::nullopt;
  }
  auto centre = DesignCentreOf(*g);
  if (!centre) why = "'" + std::string(nameOrPath) + "' has no UI rectangle and there is no main camera";
  return centre;
}

}  // namespace engine
