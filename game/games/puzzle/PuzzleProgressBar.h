#pragma once
// The progress bar of the puzzle hub's games, in the hub's blue: a Cream
// frame and a blue fill that grows from its left end. It hangs under the
// camera, so it stays on screen while the camera pans.
#include <string>
#include <vector>

class ProgressBar;

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Lumora {

class PuzzleProgressBar {
 public:
  static ProgressBar& Add(engine::Scene& scene, engine::GameObject& camera);
  static std::vector<std::string> Assets();
};

}  // namespace Lumora
