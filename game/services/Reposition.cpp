/*
 * Shifts anchoredPosition once, at start, by the horizontal canvas distance between its own pivot
 * and the target's, converted into the parent's units. If either transform can't be found, the
 * element stays where it is.
 */
#include "game/services/Reposition.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/services/TopBar.h"

void Reposition::Start() {
  if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
  if (!backButton) {
    if (engine::GameObject* button = TopBar::BackButton()) backButton = button->GetComponent<engine::RectTransform>();
  }
  engine::RectTransform* mine = rectTransform.get();
  engine::RectTransform* target = backButton.get();
  if (!mine || !target) return;

  // Pivots in canvas pixels; the move is worked out in the parent's space,
  // where anchoredPosition lives.
  engine::Vector2 from = mine->localToCanvas().Apply({0, 0});
  engine::Vector2 to{target->localToCanvas().Apply({0, 0}).x, from.y};
  const engine::Transform* parent = mine->transform().parent();
  engine::Affine2D parentToCanvas =
      parent ? engine::RectTransform::ContentOf(parent->gameObject()).toParent : engine::Affine2D{};
  // A parent flattened to zero scale on an axis has no usable inverse, so the element keeps its
  // place.
  if (std::fabs(parentToCanvas.Determinant()) < 1e-12f) return;
  engine::Affine2D canvasToParent = parentToCanvas.Inverse();
  // Subtracting two converted points cancels the parent's translation and leaves only the offset.
  mine->anchoredPosition += canvasToParent.Apply(to) - canvasToParent.Apply(from);
}
