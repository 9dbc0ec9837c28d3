/*
 * Looks up the current Graphics or main camera afresh on each call, so a result fits only the view
 * of that moment.
 */
#include "engine/input/PointerSpaces.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine::PointerSpaces {

Vector2 WindowToDesign(Vector2 windowPixels) {
  Graphics *g = Graphics::Current();
  return g ? g->ScreenToDesign(windowPixels) : windowPixels;
}

Vector2 DesignToWindow(Vector2 design) {
  Graphics *g = Graphics::Current();
  return g ? g->DesignToScreen(design) : design;
}

std::optional<Vector2> WindowToWorld(Vector2 windowPixels) {
  Camera *camera = Camera::main();
  // Empty rather than zero, so callers can tell a missing camera from the world origin:
  // FindPointerTarget then skips world targets.
  if (!camera)
    return std::nullopt;
  return Vector2(camera->ScreenToWorldPoint(windowPixels));
}

std::optional<Vector2> WorldToDesign(Vector2 world) {
  Camera *camera = Camera::main();
  if (!camera)
    return std::nullopt;
  return camera->WorldToDesignPoint(world);
}

} // namespace engine::PointerSpaces
