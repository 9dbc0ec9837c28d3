#pragma once
// A child at Nutmeg's check-up, for tests: looks at what the phase shows and
// does the next thing a child would through the harness's finger (drags,
// holds and taps at design pixels), whatever the seed drew.
#include <functional>

#include "engine/app/TestHarness.h"
#include "engine/core/Math.h"
#include "game/games/care/Medical/Controller.h"

namespace medicaltest {

class MedicalChild {
 public:
  explicit MedicalChild(engine::TestHarness& h) : h_(h) {}

  // Plays until `done` holds; false on timeout.
  bool PlayUntil(const std::function<bool()>& done, double seconds);
  // The next gesture, or a little waiting when there is nothing to do.
  void Act();

  static Medical::Controller* Game() { return Medical::Controller::controller().get(); }
  static engine::Vector2 Design(engine::Vector3 world);

 private:
  // The tool taken where it lies, its tip dragged onto `world` and let go.
  void Bring(engine::Vector3 world);

  engine::TestHarness& h_;
};

}  // namespace medicaltest
