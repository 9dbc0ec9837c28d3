#pragma once
// Puts a ball that fell out of the pit back at the top, so the show never
// runs dry.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace playground {

class BallRecycler : public engine::Component {
 public:
  float fallLimit = -4.5f;  // world y below which the ball is gone
  float dropHeight = 3.2f;
  float dropLeft = -6, dropRight = -2.8f;

  void FixedUpdate() override;

  int recycled() const { return recycled_; }

 private:
  int recycled_ = 0;
};

}  // namespace playground
