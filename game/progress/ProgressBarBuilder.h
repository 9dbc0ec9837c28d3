#pragma once
// Adds a mini-game's progress bar to its scene: a Cream frame with a star
// badge on its left end, the green fill that the content piece reveals as
// its horizontal scale grows (a sprite mask in the fill's own shape, so the
// fill is never stretched), and sparkles at the fill's leading edge while it
// fills. The badge sits under the top bar's back button: ProgressBar moves
// the bar there when it starts.
//
//   ProgressBar& bar = Lumora::ProgressBarBuilder::Add(scene);
//   controller.progressBar = Handle<ProgressBar>(bar);
//   ...
//   progressBar->SetAmount(static_cast<float>(currentLevel) / iterations);
#include <string>
#include <vector>

#include "game/progress/ProgressBar.h"

namespace engine {
class Scene;
}  // namespace engine

namespace Lumora {

class ProgressBarBuilder {
 public:
  static constexpr const char* kObjectName = "ProgressBar";
  // World pictures in front of the game's own (sorting layer "UI"): frame,
  // fill, badge and sparkles take this order and the three above it.
  static constexpr int kSortingOrder = 100;
  // The badge's centre, world units: just under the back button with the
  // default camera (design y 196).
  static constexpr float kWorldY = 1.79f;

  static ProgressBar& Add(engine::Scene& scene, float worldY = kWorldY, int sortingOrder = kSortingOrder);
  // Pictures to preload with a scene that shows it.
  static std::vector<std::string> Assets();
};

}  // namespace Lumora
