#pragma once
// A list that scrolls along one axis under the finger: the jigsaw's tray of
// pieces, a row of stickers. The component sits on the viewport (a
// RectTransform, usually with a RectMask2D and a see-through Image so that
// its gaps take touches too); `content` is a child RectTransform holding the
// items, laid out by hand or by a GridLayoutGroup.
//
// A press on the list or any item scrolls it once it has moved dragThreshold
// design pixels mostly along the axis; a press that moves mostly across the
// axis is left to the items (a piece pulled out of the tray). Let go, the
// list coasts and slows down. It never scrolls past either end.
//
// Pause() holds the list still while an item is dragged out: the press it
// follows is let go, coasting stops, and nothing scrolls or moves until
// Resume().
//
// The list owns its content's anchoredPosition along the axis: where the
// content was when the list first saw it is scroll position 0, and scrolling
// by s moves it back by s. The scroll range runs until the far edge of the
// content (or of its farthest active item, if further) meets the far edge of
// the viewport.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PressFollower.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollList : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Handle<RectTransform> content;
  Axis axis = Axis::Horizontal;
  float dragThreshold = 12;  // design pixels
  bool inertia = true;
  // The share of its speed a coasting list keeps after a second.
  float decelerationRate = 0.135f;

  // In the list's own units (design pixels at scale 1) from the start.
  float scrollPosition() const { return scroll_; }
  float maxScroll() const;
  // 0 at the start, 1 at the end (0 when nothing can scroll).
  float normalizedPosition() const;
  // Clamped to the range; stops coasting.
  void SetScrollPosition(float position);
  void SetNormalizedPosition(float t) { SetScrollPosition(t * maxScroll()); }
  // Units per second while coasting (or dragging), positive towards the end.
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  void Pause();
  void Resume() { paused_ = false; }
  bool paused() const { return paused_; }

  void Update() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override { map.Remap(content); }

 private:
  float Along(Vector2 v) const { return axis == Axis::Horizontal ? v.x : v.y; }
  float Across(Vector2 v) const { return axis == Axis::Horizontal ? v.y : v.x; }
  // Design pixels per list unit along the axis.
  float DesignPerUnit() const;
  // How far the content reaches past the viewport's far edge at scroll 0.
  float Reach() const;
  void KnowRest();
  void Follow(float dt);
  void Coast(float dt);
  void Apply();

  PressFollower press_;
  bool dragging_ = false;
  bool paused_ = false;
  bool restKnown_ = false;
  float rest_ = 0;
  float scroll_ = 0;
  float velocity_ = 0;
  float grabScroll_ = 0, grabAlong_ = 0, lastAlong_ = 0;
};

}  // namespace engine
