#pragma once
// A one-axis slider whose handle snaps to a few evenly spaced points (the eye
// test's sizes, a volume in steps). The component sits on the track, a
// RectTransform; `handle` is a child RectTransform that it places along the
// track (its anchors along the axis; its pivot sits on the point).
//
// A press on the handle drags it without a jump; a press elsewhere on the
// track brings the handle under the finger first. While dragged the handle
// follows the finger; let go, it glides to the nearest point. Horizontal runs
// left to right, Vertical bottom to top.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/PressFollower.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class SnapSlider : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Handle<RectTransform> handle;
  Axis axis = Axis::Horizontal;
  float minValue = 0, maxValue = 1;
  // Snap points from minValue to maxValue, both ends included; below 2 the
  // handle does not snap and the value follows it.
  int steps = 5;
  float snapDuration = 0.12f;  // seconds of real time
  bool interactable = true;
  // The value of the point the handle is nearest to, whenever that changes
  // (while dragged, or by SetValue).
  Event<float> onValueChanged;
  // When the finger lets go: the value chosen.
  Event<float> onReleased;

  float value() const;
  // The nearest point, 0 to steps - 1 (0 without snapping).
  int step() const;
  // Where the handle is now, 0 to 1 along the track.
  float handlePosition() const { return position_; }
  bool dragging() const { return dragging_; }

  // The nearest point to `value` (clamped), at once.
  void SetValue(float value);
  void SetStep(int step);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override { map.Remap(handle); }

 private:
  // Track position of a design point, 0 to 1.
  float TrackPosition(Vector2 design) const;
  float Snapped(float position) const;
  void MoveTo(float position);
  void Place();
  void LetGo();

  PressFollower press_;
  bool dragging_ = false;
  float grabOffset_ = 0;
  float position_ = 0;
  float lastValue_ = 0;
  bool gliding_ = false;
  float glideFrom_ = 0, glideTo_ = 0, glideTime_ = 0;
};

}  // namespace engine
