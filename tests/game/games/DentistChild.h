#pragma once
// A child at the dentist's, for tests: looks at what the visit shows and
// does the next thing a child would, through the harness's finger (taps,
// presses, moves and releases at design pixels), tool by tool.
#include <functional>

#include "engine/app/TestHarness.h"
#include "engine/core/Math.h"
#include "game/games/care/Dentist/Controller.h"

namespace dentisttest {

class DentistChild {
 public:
  explicit DentistChild(engine::TestHarness& h) : h_(h) {}

  // Plays until `done` holds (checked between gestures and every frame of
  // a hold); false on timeout.
  bool PlayUntil(const std::function<bool()>& done, double seconds);
  // The next gesture, or a frame of waiting when there is nothing to do.
  void Act();

  static Dentist::Controller* Game();
  static engine::Vector2 Design(engine::Vector3 world);

  // One hold: the tool grabbed where it lies, its tip on `world`, held
  // until `until` holds or `seconds` pass, then let go there.
  bool Hold(engine::Vector3 world, const std::function<bool()>& until, double seconds);

 private:
  bool WorkMouth(Dentist::Controller& c);
  bool WorkTeeth(Dentist::Controller& c);

  engine::TestHarness& h_;
  std::function<bool()> done_;
  double deadline_ = 0;
};

}  // namespace dentisttest
