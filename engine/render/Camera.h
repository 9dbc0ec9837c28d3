#pragma once
// Orthographic 2D camera. It keeps its vertical extent (2 x orthographicSize
// world units fill the output height) and shows more or less of the world
// horizontally as the window's aspect changes, so there are never bars. The
// main camera draws the world and clears the frame to its background colour.
//
// A camera with a targetTexture draws into that picture instead, every
// frame before the screen (cleared to its background colour, alpha
// included), and its conversions use the texture's size. cullingMask picks
// the object layers a camera draws, so an effects camera can draw one layer
// the main camera leaves out.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
 public:
  Camera();
  Camera(const Camera& other);
  ~Camera() override;

  // Half of the visible height in world units (750 design px = 7.5 units).
  float orthographicSize = 3.75f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  Handle<RenderTexture> targetTexture;
  // Bit n set: objects on layer n are drawn.
  uint32_t cullingMask = 0xffffffffu;

  bool Draws(int layer) const { return layer < 0 || layer > 31 || ((cullingMask >> layer) & 1u) != 0; }
  // Draws into targetTexture now (as each frame does); logged and ignored
  // without a target or a drawing device.
  void Render();
  // The size this camera draws at: its target's, or the output's.
  Vector2 outputSize() const;

  // First live camera tagged "MainCamera", else the first live camera that
  // has no target texture; null when there is none.
  static Camera* main();
  static const std::vector<Camera*>& all();

  // Output width / height.
  float aspect() const;
  // Output pixels per world unit.
  float pixelsPerUnit() const;
  // What the camera sees, in world units (axis-aligned, ignoring rotation).
  Rect visibleWorldRect() const;

  // Window pixels (origin top-left, y down) <-> world units (y up).
  Vector3 ScreenToWorldPoint(Vector2 windowPixels) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  // UI design pixels <-> world units.
  Vector3 DesignToWorldPoint(Vector2 designPixels) const;
  Vector2 WorldToDesignPoint(Vector3 world) const;

  // World units to window pixels (target pixels with a target), for the
  // current output size.
  Affine2D worldToScreenMatrix() const;
  Affine2D worldToScreenMatrix(Vector2 outputSize) const;

 private:
  void Register();
};

}  // namespace engine
