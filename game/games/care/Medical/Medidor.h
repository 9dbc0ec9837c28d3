#pragma once
// One snapping slider of the eye test, on its track's SnapSlider: each new
// snap point clicks and moves the slider's line across the chart (a
// vertical slider moves the across-line up and down, a horizontal one the
// up-line left and right), and the ring where the lines cross follows. Let
// go, it is correct when its snap point is the target's, compared by index:
// the chart coordinates of the points are floats that need not come out
// equal to the target's however the point is reached.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapSlider.h"

namespace Medical {

class Medidor : public engine::Component {
 public:
  engine::Handle<engine::SnapSlider> slider;           // scene: on the track
  engine::Handle<engine::RectTransform> assginedDraw;  // scene: the line it moves
  engine::Handle<engine::RectTransform> finder;        // scene: the ring where the lines cross
  bool vertical = false;
  bool fixInverse = false;    // scene: the line runs opposite to the slider
  float pixelsPerUnit = 100;  // scene: chart pixels per chart unit
  int currIndex = -1;
  bool correct = false;

  void Start() override;
  void OnDestroy() override;

  // The chart coordinate of the line now.
  float lineCoordinate() const;
  // The target's index on this slider's axis.
  int targetIndex() const;

 private:
  void Changed();
  void Released();
  void PlaceLine();
};

}  // namespace Medical
