/*
 * Scrolls a content rectangle along one axis by a press, with coasting after release. Update feeds
 * the press follower, lets Follow or Coast change scroll_, clamps it to the range and has Apply
 * write it into the content's anchoredPosition. The position is derived from rest_ and scroll_, so
 * KnowRest has to capture rest_ before Apply can move anything. The range is measured from the
 * current layout at each call, so added or hidden items change it.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

float ScrollList::DesignPerUnit() const {
  const RectTransform* view = GetComponent<RectTransform>();
  if (!view) return 1;
  Affine2D m = view->localToCanvas();
  // The length of the matrix's axis vector, so rotation does not matter: a list scaled by 2 gives
  // 2 whichever way it is turned.
  float units = axis == Axis::Horizontal ? std::hypot(m.a, m.b) : std::hypot(m.c, m.d);
  // Follow divides by this, so a view scaled to nothing counts as 1.
  return units > 1e-6f ? units : 1;
}

float ScrollList::Reach() const {
  const RectTransform* view = GetComponent<RectTransform>();
  const RectTransform* c = content.get();
  if (!view || !c) return 0;
  const Rect viewRect = view->rect();
  const RectTransform::Placement placed = c->PlaceIn(viewRect);
  float far = -1e30f;
  auto reach = [&](const Rect& r, const Affine2D& toView) {
    for (Vector2 corner :
         {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.xMax(), r.yMax()}, Vector2{r.x, r.yMax()}})
      far = std::max(far, Along(toView.Apply(corner)));
  };
  reach(placed.rect, placed.toParent);
  for (const Transform* child : c->transform().children()) {
    const GameObject& item = child->gameObject();
    const RectTransform* itemRect = item.GetComponent<RectTransform>();
    if (!itemRect || !item.activeSelf()) continue;
    const RectTransform::Placement inContent = itemRect->PlaceIn(placed.rect);
    reach(inContent.rect, placed.toParent * inContent.toParent);
  }
  // Measured where the content is now; the range is counted from its rest.
  float moved = Along(c->anchoredPosition) - rest_;
  float viewFar = axis == Axis::Horizontal ? viewRect.xMax() : viewRect.yMax();
  // Adding the scroll back keeps the range constant: a view ending at 150 and content ending at
  // 400 at rest give 250; scrolled by 100, the far edge is at 300, moved is -100, and the result
  // is still 250.
  return far - moved - viewFar;
}

float ScrollList::maxScroll() const { return std::max(0.0f, Reach()); }

float ScrollList::normalizedPosition() const {
  float range = maxScroll();
  return range > 0 ? std::clamp(scroll_ / range, 0.0f, 1.0f) : 0;
}

void ScrollList::SetScrollPosition(float position) {
  KnowRest();
  scroll_ = std::clamp(position, 0.0f, maxScroll());
  velocity_ = 0;
  Apply();
}

void ScrollList::Pause() {
  paused_ = true;
  dragging_ = false;
  velocity_ = 0;
  press_.Drop();
}

void ScrollList::KnowRest() {
  // Captured once. Taken again after scrolling, the shifted position would become the new zero.
  if (restKnown_ || !content) return;
  rest_ = Along(content->anchoredPosition);
  restKnown_ = true;
}

void ScrollList::Update() {
  if (!content) return;
  KnowRest();
  if (paused_) return;
  // Touch feel is real time: a paused game's tray still scrolls.
  float dt = Time::unscaledDeltaTime;
  bool wasFollowing = press_.following();
  if (press_.Update(gameObject())) {
    if (!wasFollowing) velocity_ = 0;  // a finger on a coasting list stops it
    Follow(dt);
  } else {
    Coast(dt);
  }
  // The range may have shrunk since the last frame, even with no finger down.
  scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
  Apply();
}

void ScrollList::Follow(float dt) {
  Vector2 at = press_.position();
  if (!dragging_) {
    Vector2 moved = at - press_.pressPosition();
    if (moved.Length() >= dragThreshold) {
      // A move of (10, 8) is 12.8 long, past the default threshold, and counts as along a
      // horizontal list; a tie also goes to the list.
      if (std::fabs(Along(moved)) >= std::fabs(Across(moved))) {
        dragging_ = true;
        grabScroll_ = scroll_;
        // Grabbed where the threshold was crossed, not where the press began, so the list does not
        // jump by that distance.
        grabAlong_ = lastAlong_ = Along(at);
      } else {
        press_.Drop();  // across the list: the item's to take
        return;
      }
    }
  }
  if (dragging_) {
    float along = Along(at), perUnit = DesignPerUnit();
    // At scale 2, a finger moving 40 design pixels towards the start adds 20 to the scroll.
    scroll_ = std::clamp(grabScroll_ - (along - grabAlong_) / perUnit, 0.0f, maxScroll());
    if (dt > 0) {
      float frameVelocity = -(along - lastAlong_) / perUnit / dt;
      // Smooths out uneven frames: at 60 frames a second the velocity goes a sixth of the way to
      // the newest reading.
      velocity_ += (frameVelocity - velocity_) * std::min(1.0f, dt * 10);
    }
    lastAlong_ = along;
  }
  if (press_.ended()) {
    dragging_ = false;
    press_.Drop();
    if (!inertia) velocity_ = 0;
  }
}

void ScrollList::Coast(float dt) {
  if (!inertia || velocity_ == 0 || !(dt > 0)) return;
  scroll_ += velocity_ * dt;
  // Raising the rate to dt makes the slowdown the same at any frame rate.
  velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  float range = maxScroll();
  if (std::fabs(velocity_) < 1 || scroll_ <= 0 || scroll_ >= range) velocity_ = 0;
  scroll_ = std::clamp(scroll_, 0.0f, range);
}

void ScrollList::Apply() {
  RectTransform* c = content.get();
  if (!c || !restKnown_) return;
  float& along = axis == Axis::Horizontal ? c->anchoredPosition.x : c->anchoredPosition.y;
  along = rest_ - scroll_;
}

void ScrollList::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
  press_.Drop();
}

}  // namespace engine
