#pragma once
// Anything the pointer can touch. A component that also derives from Hittable
// takes part in hit-testing; the pointer callbacks then go to every component
// of its object. UI targets are tested first (topmost first), world targets
// only when no UI target was hit. It lives in core, under every module whose
// components are touched (render's sprites, physics' colliders, ui's graphics)
// and under input, which does the testing.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Hittable {
 public:
  enum class Space {
    Screen,  // UI: design pixels, origin top-left, y down
    World,   // world units, y up
  };
  virtual ~Hittable() = default;
  virtual Space hitSpace() const = 0;
  // Whether the point (in hitSpace) lies on the target.
  virtual bool HitTest(Vector2 point) const = 0;
  // Larger is drawn later, so it is on top. Compared within one space only.
  virtual int64_t hitOrder() const = 0;
  // Targets can opt out without being disabled (UI "raycast target").
  virtual bool hitEnabled() const { return true; }
};

}  // namespace engine
