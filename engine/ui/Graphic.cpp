/*
 * Answers the pointer's questions about a graphic: whether it can be hit, whether a point lies on
 * it and how high it is in the drawing order. Creating or copying a graphic marks that order
 * dirty, so the next hitOrder call numbers the graphics again first.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() { CanvasRenderer::MarkOrderDirty(); }

Graphic::Graphic(const Graphic& other)
    : Component(other),
      Hittable(other),
      color(other.color),
      raycastTarget(other.raycastTarget),
      blendMode(other.blendMode),
      stateTint(other.stateTint) {
  // drawIndex_ is not copied: the copy holds 0 until a walk reaches it.
  CanvasRenderer::MarkOrderDirty();
}

bool Graphic::HitTest(Vector2 designPoint) const {
  if (!attached()) return false;
  if (!CanvasRenderer::InsideMasks(gameObject(), designPoint)) return false;
  RectTransform::Placement p = RectTransform::ContentOf(gameObject());
  // An element scaled to nothing has no inverse transform and cannot be hit.
  if (std::fabs(p.toParent.Determinant()) < 1e-12f) return false;
  // The point is taken into local space, so a rotated element is tested by its true shape.
  return p.rect.Contains(p.toParent.Inverse().Apply(designPoint));
}

int64_t Graphic::hitOrder() const {
  CanvasRenderer::EnsureOrder();
  return drawIndex_;
}

bool Graphic::hitEnabled() const { return raycastTarget && attached() && Canvas::Of(gameObject()) != nullptr; }

}  // namespace engine
