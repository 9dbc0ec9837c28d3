#pragma once
// A scoring hole. A ball rolling over it stops, slides into the middle over
// animTime seconds, shrinks away over half that, and its points go to the
// child's dinosaur with a burst of coins.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/services/RunHandle.h"

namespace engine {
class GameObject;
}

namespace DinoRace {

class Controller;

class Halls : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when it wakes
  int points = 1;
  float animTime = 0.3f;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Routine Sink(engine::Handle<engine::GameObject> ball);
};

}  // namespace DinoRace
