#pragma once
// A game's round progress bar as a world object: a Cream track, a blue fill
// growing from the left and a ring over both, under the top bar's back button
// (ProgressBar lines its x up there when it starts).
//
//   ProgressBar& bar = Lumora::RoundBarBuilder::Add(scene, {-5.6f, 2.05f});
//   bar.SetAmount(2.0f / 5);
#include <string>
#include <vector>

#include "engine/core/Math.h"

class ProgressBar;

namespace engine {
class Scene;
}  // namespace engine

namespace Lumora {

class RoundBarBuilder {
 public:
  static constexpr const char* kObjectName = "ProgressBar";
  static constexpr int kSortingOrder = 40;  // over the game's pieces

  // At a world point; once it starts, its x is the back button's (when the
  // top bar is there).
  static ProgressBar& Add(engine::Scene& scene, engine::Vector2 where);
  static std::vector<std::string> Assets();
};

}  // namespace Lumora
