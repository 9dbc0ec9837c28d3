#pragma once
// Adds the 3-2-1-"GO!" count-down to a game's scene: its own canvas over the
// game's interface holding a sun-burst badge, the big play button on it and
// the counter label, with the tick and "GO!" sounds and the spoken numbers.
// Tapping the button (or calling Play) hides it and counts on the badge; at
// "GO!" plus a second CountDown::OnGameStart is raised and the whole canvas
// goes.
//
//   CountDown& countdown = Lumora::CountDownBuilder::Add(scene);
//   // the game adds its OnGameStart handler when it starts, removes it when destroyed
#include <string>
#include <vector>

#include "game/frame/CountDown.h"

namespace engine {
class Scene;
}  // namespace engine

namespace Lumora {

class CountDownBuilder {
 public:
  // Over the game's own interface, under the hand, the top bar and the transition cover.
  static constexpr int kSortingOrder = 42;
  static constexpr const char* kObjectName = "CountDown";
  static constexpr const char* kButtonName = "PlayButton";
  static constexpr const char* kCounterName = "Counter";

  // A root canvas named "CountDown" carrying the CountDown, in the middle of the screen.
  static CountDown& Add(engine::Scene& scene, int sortingOrder = kSortingOrder);
  // Pictures to preload with a scene that shows it.
  static std::vector<std::string> Assets();
};

}  // namespace Lumora
