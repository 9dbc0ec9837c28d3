#pragma once
// Walks the canvases in drawing order and draws their graphics, laying out
// every RectTransform on the way. The same walk, without drawing, gives each
// graphic its place in the drawing order for hit-testing.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
struct RenderContext;

class CanvasRenderer {
 public:
  static void Draw(RenderContext& context);
  // Renumbers the drawing order if it was not done this frame.
  static void EnsureOrder();
  static void RefreshOrder();
  // A graphic was created: number again before the next hit-test.
  static void MarkOrderDirty();
  // Whether a design point is inside every RectMask2D and Mask above the object.
  static bool InsideMasks(const GameObject& object, Vector2 designPoint);
};

}  // namespace engine
