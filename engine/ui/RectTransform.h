#pragma once
// Placement of a UI element inside its parent's rectangle, as in Unity, but
// in the canvas's y-down design pixels: anchor (0, 0) is the parent's
// top-left corner and (1, 1) its bottom-right; a positive anchoredPosition.y
// moves down.
//
// The anchors pick a point or a box of the parent rectangle; the element's
// size is that box plus sizeDelta; anchoredPosition places the pivot
// relative to the anchors' reference point (the anchor box at the pivot).
// The parent rectangle is the nearest ancestor RectTransform's, or the
// canvas. The object's Transform adds rotation (degrees, counter-clockwise
// on screen) and scale about the pivot; its position is not used.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  // Extra scale for feedback (a pressed button), on top of the Transform's.
  Vector2 feedbackScale{1, 1};

  // Convenience setters.
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Fills the parent, inset by `margin` on every side.
  void Stretch(float margin = 0);
  // Edges relative to the anchor box, as in Unity: offsetMin is the
  // top-left corner's offset from the anchors' top-left, offsetMax the
  // bottom-right's from theirs.
  Vector2 offsetMin() const { return anchoredPosition - Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y}; }
  Vector2 offsetMax() const {
    return anchoredPosition + Vector2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
  }
  void SetOffsets(Vector2 min, Vector2 max);
  // Point anchor at `anchor` with the pivot there too, offset and sized.
  void Place(Vector2 anchor, Vector2 position, Vector2 size);
  // Sets the size whatever the anchors are.
  void SetSize(Vector2 size);

  // Rectangle in local space: the pivot is the origin.
  Rect rect() const;
  Vector2 size() const;
  // Local space to canvas (design pixels).
  Affine2D localToCanvas() const;
  // Corners in canvas coordinates: top-left, top-right, bottom-right,
  // bottom-left (as drawn).
  void GetCanvasCorners(Vector2 (&corners)[4]) const;
  // Axis-aligned bounds in canvas coordinates, and their centre.
  Rect canvasRect() const;
  Vector2 canvasCenter() const;
  bool ContainsCanvasPoint(Vector2 point) const;

  // Placement inside a parent: the local rectangle and the local-to-parent
  // matrix, given the parent's rectangle in its own local space.
  struct Placement {
    Rect rect;
    Affine2D toParent;
  };
  Placement PlaceIn(const Rect& parentRect) const;

  // Parent rectangle and parent-to-canvas matrix of an object's UI content
  // (what its children are laid out in).
  static Placement ContentOf(const GameObject& object);
};

}  // namespace engine
