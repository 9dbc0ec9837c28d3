#pragma once
// Turns its object slowly, and gives it a happy wobble when asked.
#include "engine/core/Component.h"

namespace demo {

class Spinner : public engine::Component {
 public:
  float degreesPerSecond = -12;

  void Update() override;
  void Wobble();

 private:
  engine::Routine WobbleRoutine();
  engine::RoutineHandle wobble_;
};

}  // namespace demo
