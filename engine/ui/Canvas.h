#pragma once
// Root of a user interface drawn over the world. Layouts are made for the
// reference resolution 1334 x 750; the canvas is scaled by
// min(windowW / 1334, windowH / 750), so its size in design pixels is the
// window divided by that scale: at least 1334 x 750, with one side longer on
// other aspects, filling the window with no bars. Canvas coordinates are
// design pixels, origin top-left, y down.
//
// Canvases draw by sortingOrder, then in hierarchy order (scene load order,
// then object order); within a canvas, children draw after their parents
// and later siblings over earlier ones. A Canvas below another Canvas is
// part of the outer one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  Canvas();
  Canvas(const Canvas& other);
  ~Canvas() override;

  int sortingOrder = 0;

  // Canvas size in design pixels for the current output.
  static Vector2 size();
  Rect rect() const {
    Vector2 s = size();
    return {0, 0, s.x, s.y};
  }
  // Output pixels per design pixel.
  static float scaleFactor();

  static const std::vector<Canvas*>& all();
  // Live root canvases in drawing order.
  static std::vector<Canvas*> InDrawOrder();
  // The canvas an object's UI belongs to (the outermost Canvas above it).
  static Canvas* Of(const GameObject& object);
};

}  // namespace engine
