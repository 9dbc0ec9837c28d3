/*
 * Works out where an element lies from its anchors, pivot, offsets and size, and maps between its
 * own space and the canvas. PlaceIn does this for one parent rectangle; ContentOf repeats it from
 * the canvas down and multiplies the transforms. The queries for size, corners, centre and hits
 * all build on ContentOf. Nothing is cached, so each query climbs the parents again and sees
 * changes at once.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsets({margin, margin}, {-margin, -margin});
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // The offsets run from the anchor corners to the element's own. With min 10, max -10 and pivot
  // 0.5, the size delta is -20 and the position 10 - 10 = 0, which leaves a margin of 10 on both
  // sides.
  sizeDelta = max - min;
  anchoredPosition = min + Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
  // Anchor and pivot are the same point, so anchor {1, 1} with position {-8, -8} holds the bottom
  // right corner 8 in from the parent's.
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

RectTransform::Placement RectTransform::PlaceIn(const Rect& parent) const {
  Vector2 origin{parent.x, parent.y}, extent{parent.width, parent.height};
  Vector2 aMin{origin.x + anchorMin.x * extent.x, origin.y + anchorMin.y * extent.y};
  Vector2 aMax{origin.x + anchorMax.x * extent.x, origin.y + anchorMax.y * extent.y};
  // The size delta adds to the box between the anchors: stretched over a parent 200 wide, -20
  // gives 180. With a centred pivot at 100, the local rectangle runs from -90 to 90 and lands on
  // 10 to 190.
  Vector2 s = (aMax - aMin) + sizeDelta;
  Vector2 reference{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
  Vector2 at = reference + anchoredPosition;
  float rotation = 0;
  Vector2 scale{feedbackScale.x, feedbackScale.y};
  // Without an object there is no Transform to read, so only feedbackScale applies.
  if (attached()) {
    rotation = transform().localRotation();
    Vector3 ls = transform().localScale();
    scale = {scale.x * ls.x, scale.y * ls.y};
  }
  // y points down here, so a visually counter-clockwise turn is negative.
  return {{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y}, Affine2D::TRS(at, -rotation, scale)};
}

RectTransform::Placement RectTransform::ContentOf(const GameObject& object) {
  Rect canvasRect = Canvas::size().x > 0 ? Rect{0, 0, Canvas::size().x, Canvas::size().y} : Rect{};
  // A canvas's content is the whole canvas, whatever its own RectTransform says.
  if (object.GetComponent<Canvas>()) return {canvasRect, {}};
  const RectTransform* rt = object.GetComponent<RectTransform>();
  const Transform* parent = object.transform().parent();
  Placement outer = parent ? ContentOf(parent->gameObject()) : Placement{canvasRect, {}};
  if (!rt) return outer;  // a plain object passes its parent's rectangle on
  Placement mine = rt->PlaceIn(outer.rect);
  // The element's own transform applies first, then its parents'; the other order would turn it
  // about the wrong point.
  return {mine.rect, outer.toParent * mine.toParent};
}

Rect RectTransform::rect() const {
  // Off an object there is no parent to stretch over, so the size delta alone is the size.
  if (!attached()) return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
  return ContentOf(gameObject()).rect;
}

Vector2 RectTransform::size() const {
  Rect r = rect();
  return {r.width, r.height};
}

Affine2D RectTransform::localToCanvas() const { return attached() ? ContentOf(gameObject()).toParent : Affine2D{}; }

void RectTransform::GetCanvasCorners(Vector2 (&corners)[4]) const {
  Placement p = attached() ? ContentOf(gameObject()) : Placement{rect(), {}};
  const Rect& r = p.rect;
  // The order follows the element's own frame, from its top left through top right, so a turned
  // element's first corner need not be the topmost on the canvas.
  corners[0] = p.toParent.Apply({r.x, r.y});
  corners[1] = p.toParent.Apply({r.xMax(), r.y});
  corners[2] = p.toParent.Apply({r.xMax(), r.yMax()});
  corners[3] = p.toParent.Apply({r.x, r.yMax()});
}

Rect RectTransform::canvasRect() const {
  Vector2 c[4];
  GetCanvasCorners(c);
  // For a turned element this is the upright box around it, larger than the element itself.
  return Rect::Bounds(c);
}

Vector2 RectTransform::canvasCenter() const {
  Placement p = attached() ? ContentOf(gameObject()) : Placement{rect(), {}};
  return p.toParent.Apply(p.rect.center());
}

bool RectTransform::ContainsCanvasPoint(Vector2 point) const {
  Placement p = attached() ? ContentOf(gameObject()) : Placement{rect(), {}};
  // A zero scale has no inverse, and such an element contains no point.
  if (std::fabs(p.toParent.Determinant()) < 1e-12f) return false;
  return p.rect.Contains(p.toParent.Inverse().Apply(point));
}

void RectTransform::SetSize(Vector2 s) {
  Rect parent = attached() && transform().parent() ? ContentOf(transform().parent()->gameObject()).rect
                                                   : Rect{0, 0, Canvas::size().x, Canvas::size().y};
  // Undoes the sum in PlaceIn: a width of 100 with anchors across a 300 wide parent needs a delta
  // of -200. Position and anchors stay, so the element grows or shrinks around its pivot.
  Vector2 anchorBox{(anchorMax.x - anchorMin.x) * parent.width, (anchorMax.y - anchorMin.y) * parent.height};
  sizeDelta = s - anchorBox;
}

}  // namespace engine
