#pragma once
// A strip along the ball board's edges: a ball that rolls into it is gone.
#include "engine/core/Component.h"

namespace DinoRace {

class Destroyer : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace DinoRace
