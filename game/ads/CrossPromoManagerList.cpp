/*
 * Scrolls the content by its vertical anchor offset, which stays between minus the overflow and
 * zero, and refits its height to the active entries each frame.
 */
#include "game/ads/CrossPromoManagerList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"

float CrossPromoManagerList::Overflow() const {
  const auto* c = content.get();
  const auto* own = gameObject().GetComponent<engine::RectTransform>();
  if (!c || !own) return 0;
  return std::max(0.0f, c->sizeDelta.y - own->size().y);
}

void CrossPromoManagerList::LateUpdate() {
  auto* c = content.get();
  if (!c) return;
  int shown = 0;
  for (engine::Transform* child : c->gameObject().transform().children())
    shown += child->gameObject().activeSelf() ? 1 : 0;
  // Rounds up: 4 entries in 3 columns give (4 + 2) / 3 = 2 rows.
  const int rows = (shown + columns - 1) / std::max(1, columns);
  c->sizeDelta.y = static_cast<float>(rows) * rowHeight;
  // Clamped again here because hiding entries can shrink the range without a drag.
  c->anchoredPosition.y = std::clamp(c->anchoredPosition.y, -Overflow(), 0.0f);
}

void CrossPromoManagerList::OnPointerDrag(const engine::PointerEventData& data) {
  auto* c = content.get();
  if (!c) return;
  c->anchoredPosition.y = std::clamp(c->anchoredPosition.y + data.designDelta.y, -Overflow(), 0.0f);
}
