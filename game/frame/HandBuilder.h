#pragma once
// Adds the tutorial hand to a scene: its own canvas over the game's interface,
// the picture, the tap ripple, the animator and an easing curve, so a game
// only starts demonstrations on the returned hand.
//
//   Hand& hand = Lumora::HandBuilder::Add(scene);
//   hand.HoldAndTravel(from, to);            // design pixels
//   hand.gameObject().SetActive(false);      // hides it and ends the demonstration
#include <string>
#include <vector>

#include "game/frame/Hand.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Lumora {

class HandBuilder {
 public:
  // Over the game's own interface, under the top bar's overlays and the transition cover.
  static constexpr int kSortingOrder = 45;
  static constexpr const char* kObjectName = "Hand";

  // A root canvas named "HandCanvas" holding the hand, placed at the canvas centre.
  static Hand& Add(engine::Scene& scene, int sortingOrder = kSortingOrder);
  // The hand as a child of an existing canvas object (positions are that canvas's).
  static Hand& AddTo(engine::GameObject& canvas);
  // Pictures and animation data to preload with a scene that shows the hand.
  static std::vector<std::string> Assets();
};

}  // namespace Lumora
