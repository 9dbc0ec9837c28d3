#pragma once
// A monkey at the screen: random taps, drags, holds and keys through the
// harness's real input path, every choice drawn from engine::Random so a seed
// repeats the same play.
#include <cstdint>

#include "engine/app/TestHarness.h"

namespace soak {

class Monkey {
 public:
  explicit Monkey(engine::TestHarness& harness) : h_(harness) {}

  // Plays until at least `frames` frames have run.
  void Play(std::int64_t frames);

 private:
  void Act();

  engine::TestHarness& h_;
};

}  // namespace soak
