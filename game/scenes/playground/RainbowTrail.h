#pragma once
// A rainbow ribbon that follows a target: the target's recent positions, cut
// into one line per colour band, thinning and fading towards the tail.
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayer.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace playground {

class RainbowTrail : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  int pointsPerBand = 4;
  float spacing = 0.08f;  // world units between kept positions
  float headWidth = 0.26f, tailWidth = 0.06f;
  engine::SortingLayer sortingLayer = "Default";
  int sortingOrder = 0;

  void Start() override;
  void LateUpdate() override;

  int pointCount() const { return static_cast<int>(points_.size()); }

 private:
  void Layout();

  std::deque<engine::Vector2> points_;  // newest first
  std::vector<engine::Handle<engine::LineRenderer>> bands_;
};

}  // namespace playground
