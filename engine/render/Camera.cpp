/*
 * Keeps a registry of every constructed camera and converts between world units, output pixels and
 * design pixels. The conversions all rest on worldToScreenMatrix, whose scale comes from the
 * output height and orthographicSize; the reverse direction inverts that matrix. Drawing itself is
 * handed to Graphics. A camera not attached to an object is treated as standing unrotated at the
 * origin.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/textures/RenderTexture.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() { Register(); }

// Written out because a copy must enter the registry under its own address, as the destructor
// erases by address.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographicSize(other.orthographicSize),
      backgroundColor(other.backgroundColor),
      targetTexture(other.targetTexture),
      cullingMask(other.cullingMask) {
  Register();
}

Camera::~Camera() { std::erase(Registry(), this); }

void Camera::Register() { Registry().push_back(this); }

const std::vector<Camera*>& Camera::all() { return Registry(); }

Camera* Camera::main() {
  Camera* any = nullptr;
  for (Camera* c : Registry()) {
    // attached() has to come first, since the other tests need the game object.
    if (!c->attached() || c->gameObject().pendingDestroy() || !c->isActiveAndEnabled()) continue;
    // A tagged camera wins at once, even with a target texture; the untagged candidate waits until
    // the whole registry has been searched.
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!any && !c->targetTexture) any = c;
  }
  return any;
}

Vector2 Camera::outputSize() const {
  if (const RenderTexture* t = targetTexture.get()) return t->size();
  return Graphics::CurrentOutputSize();
}

void Camera::Render() {
  Graphics* g = Graphics::Current();
  if (!targetTexture || !g || !g->renderer()) {
    Log::Warning("Camera: Render needs a target texture and a drawing device");
    return;
  }
  g->RenderCamera(*this);
}

float Camera::aspect() const {
  Vector2 out = outputSize();
  // An output without height counts as square, which avoids dividing by zero.
  return out.y > 0 ? out.x / out.y : 1.0f;
}

float Camera::pixelsPerUnit() const {
  Vector2 out = outputSize();
  return out.y / (2 * std::max(orthographicSize, 1e-4f));
}

Rect Camera::visibleWorldRect() const {
  Vector2 c = attached() ? Vector2(transform().position()) : Vector2{};
  float h = 2 * orthographicSize;
  float w = h * aspect();
  // With orthographicSize 3.75 and a 1000 x 750 output, a camera at the origin sees {-5, -3.75,
  // 10, 7.5}.
  return {c.x - w / 2, c.y - h / 2, w, h};
}

Affine2D Camera::worldToScreenMatrix() const { return worldToScreenMatrix(outputSize()); }

Affine2D Camera::worldToScreenMatrix(Vector2 outputSize) const {
  // The lower bound keeps a zero or negative size from dividing by zero or mirroring the picture.
  float ppu = outputSize.y / (2 * std::max(orthographicSize, 1e-4f));
  Vector2 position = attached() ? Vector2(transform().position()) : Vector2{};
  float rotation = attached() ? transform().rotation() : 0.0f;
  // Flip y (world up, screen down), undo the camera's rotation, then centre.
  Affine2D toScreen{ppu, 0, 0, -ppu, outputSize.x / 2, outputSize.y / 2};
  // The move to the camera's position must come before the rotation, so that the world turns about
  // the camera. On a 1000 x 750 output with size 3.75, an unrotated camera at the origin maps (1,
  // 1) to (600, 275).
  Affine2D view = Affine2D::TRS({}, -rotation, {1, 1}) * Affine2D::TRS(-position, 0, {1, 1});
  return toScreen * view;
}

Vector3 Camera::ScreenToWorldPoint(Vector2 windowPixels) const {
  return Vector3(worldToScreenMatrix().Inverse().Apply(windowPixels));
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const { return worldToScreenMatrix().Apply(Vector2(world)); }

Vector3 Camera::DesignToWorldPoint(Vector2 designPixels) const {
  Graphics* g = Graphics::Current();
  // Without a Graphics, design pixels are taken as screen pixels unchanged.
  return ScreenToWorldPoint(g ? g->DesignToScreen(designPixels) : designPixels);
}

Vector2 Camera::WorldToDesignPoint(Vector3 world) const {
  Graphics* g = Graphics::Current();
  Vector2 screen = WorldToScreenPoint(world);
  return g ? g->ScreenToDesign(screen) : screen;
}

}  // namespace engine
