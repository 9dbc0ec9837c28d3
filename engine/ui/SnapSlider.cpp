/*
 * Turns presses on a track into a handle position from 0 to 1 and reports the nearest snap point's
 * value. Dragging, gliding and the setters go through MoveTo, which stores position_, places the
 * handle and raises onValueChanged if the value differs. Letting go starts a glide that Update
 * advances; disabling skips the glide and settles the handle directly.
 */
#include "engine/ui/SnapSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

bool IsWithin(const GameObject* g, const GameObject* root) {
  for (const Transform* t = g ? &g->transform() : nullptr; t && root; t = t->parent())
    if (&t->gameObject() == root) return true;
  return false;
}

}  // namespace

float SnapSlider::value() const {
  // The value comes from the nearest point, not from the handle: with 5 steps, position 0.3 is
  // step 1, so t is 0.25.
  float t = steps >= 2 ? static_cast<float>(step()) / static_cast<float>(steps - 1) : position_;
  return minValue + (maxValue - minValue) * t;
}

int SnapSlider::step() const {
  return steps >= 2 ? static_cast<int>(std::lround(position_ * static_cast<float>(steps - 1))) : 0;
}

float SnapSlider::Snapped(float position) const {
  if (steps < 2) return position;
  float last = static_cast<float>(steps - 1);
  return std::round(position * last) / last;
}

float SnapSlider::TrackPosition(Vector2 design) const {
  const RectTransform* track = GetComponent<RectTransform>();
  if (!track) return position_;
  Affine2D toCanvas = track->localToCanvas();
  // A track scaled to nothing has no inverse, so the handle stays where it is.
  if (std::fabs(toCanvas.Determinant()) < 1e-12f) return position_;
  Vector2 local = toCanvas.Inverse().Apply(design);
  Rect r = track->rect();
  if (axis == Axis::Horizontal) return r.width > 0 ? (local.x - r.x) / r.width : 0;
  return r.height > 0 ? 1 - (local.y - r.y) / r.height : 0;
}

void SnapSlider::SetValue(float v) {
  float range = maxValue - minValue;
  // With equal ends there is no range to divide by, and the handle goes to the start.
  float t = range != 0 ? (v - minValue) / range : 0;
  gliding_ = false;
  MoveTo(Snapped(Mathf::Clamp01(t)));
}

void SnapSlider::SetStep(int s) {
  gliding_ = false;
  MoveTo(steps >= 2 ? static_cast<float>(std::clamp(s, 0, steps - 1)) / static_cast<float>(steps - 1) : 0);
}

void SnapSlider::MoveTo(float position) {
  position_ = Mathf::Clamp01(position);
  Place();
  float v = value();
  // An exact comparison is enough with snapping, since the same step computes the same float.
  if (v != lastValue_) {
    lastValue_ = v;
    onValueChanged(v);
  }
}

void SnapSlider::Place() {
  RectTransform* h = handle.get();
  if (!h) return;
  if (axis == Axis::Horizontal) {
    h->anchorMin.x = h->anchorMax.x = position_;
    h->anchoredPosition.x = 0;
  } else {
    h->anchorMin.y = h->anchorMax.y = 1 - position_;  // the canvas's y runs down
    h->anchoredPosition.y = 0;
  }
}

void SnapSlider::OnEnable() {
  Place();
  // Recorded without raising the event, so enabling alone reports no change.
  lastValue_ = value();
}

void SnapSlider::Update() {
  // Touch feel is real time, like the rest of the UI.
  if (gliding_) {
    glideTime_ += Time::unscaledDeltaTime;
    float t = snapDuration > 0 ? Mathf::Clamp01(glideTime_ / snapDuration) : 1;
    MoveTo(Mathf::Lerp(glideFrom_, glideTo_, Mathf::SmoothStep(0, 1, t)));
    if (t >= 1) gliding_ = false;
  }
  if (!interactable) {
    // Turned off in mid-drag, the handle still glides to a point, but onReleased is not raised.
    if (dragging_) LetGo();
    press_.Drop();
    return;
  }
  bool wasFollowing = press_.following();
  if (!press_.Update(gameObject())) return;
  if (!wasFollowing) {
    // On the handle it is held where it was taken; elsewhere it comes under the finger.
    gliding_ = false;
    dragging_ = true;
    bool onHandle = handle && IsWithin(press_.pressedObject(), &handle->gameObject());
    // A handle at 0.50 taken at 0.52 keeps an offset of -0.02 through the drag, so it does not
    // jump.
    grabOffset_ = onHandle ? position_ - TrackPosition(press_.pressPosition()) : 0;
  }
  MoveTo(TrackPosition(press_.position()) + grabOffset_);
  if (press_.ended()) {
    LetGo();
    onReleased(value());
  }
}

void SnapSlider::LetGo() {
  dragging_ = false;
  press_.Drop();
  glideFrom_ = position_;
  glideTo_ = Snapped(position_);
  glideTime_ = 0;
  // Already on a point, or without snapping, there is nothing to glide to.
  gliding_ = glideTo_ != glideFrom_;
}

void SnapSlider::OnDisable() {
  // Cut short: on its point at once.
  dragging_ = gliding_ = false;
  press_.Drop();
  position_ = Snapped(position_);
  Place();
}

}  // namespace engine
