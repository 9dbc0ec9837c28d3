#pragma once
// Turns a recipe into stereo samples at 44100 Hz, ready to write.
#include <vector>

#include "tools/sound/Recipe.h"

namespace soundtool {

struct Stereo {
  std::vector<double> left, right;
  size_t frames() const { return left.size(); }
};

// Exactly round(duration * 44100) frames. One-shots are cleaned of any DC,
// faded in and out and normalised to the recipe's peak. Loops are rendered as
// their steady state: whatever rings past the end (releases, echoes) is folded
// back onto the start, so the last sample leads straight into the first.
Stereo Render(const Recipe& recipe);

}  // namespace soundtool
