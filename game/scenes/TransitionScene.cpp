/*
 * Lays a stretched cover picture with a spinner above the rest of the screen and hands the cover's
 * image to a Transition component on the root. Only the cover's alpha needs driving, since
 * FollowTint passes it on to the spinner.
 */
#include "game/scenes/TransitionScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/LoadingGif.h"
#include "game/frame/Transition.h"

using namespace engine;

namespace scenes {
namespace {

// Keeps a decoration as see-through as the cover it sits on, so the spinner
// fades in and out with the picture.
class FollowTint : public Component {
 public:
  Handle<Image> source;
  // Runs after the frame's Update calls, so an alpha changed there reaches the spinner in the same
  // frame. Its red, green and blue are left alone.
  void LateUpdate() override {
    auto* mine = GetComponent<Image>();
    if (auto* s = source.get(); s && mine) mine->color.a = s->color.a;
  }
};

constexpr int kTransitionCanvasOrder = 100;  // over the scene and the top bar

void Build(Scene& scene) {
  GameObject& root = scene.CreateObject("Transition");
  root.AddComponent<Canvas>().sortingOrder = kTransitionCanvasOrder;
  GameObject& cover = GameObject::Create("Cover", &root.transform());
  cover.AddComponent<RectTransform>().Stretch();
  auto& image = cover.AddComponent<Image>(Sprite("art/frame/transition_cover.svg"));
  // Alpha 0 keeps the cover unseen at first. The spinner starts at 0 as well, so it can't flash up
  // before its first LateUpdate.
  image.color = {0, 0, 0, 0};
  // The picture stretches to any screen shape, leaving no uncovered strips at the sides.
  image.preserveAspect = false;

  GameObject& spinner = GameObject::Create("Spinner", &cover.transform());
  spinner.AddComponent<RectTransform>().Place({0.5f, 1}, {0, -70}, {110, 110});
  spinner.AddComponent<Image>(Sprite("art/frame/loading_spinner.svg")).color = {1, 1, 1, 0};
  spinner.AddComponent<LoadingGif>();
  spinner.AddComponent<FollowTint>().source = image;

  auto& transition = root.AddComponent<Transition>();
  transition.image = image;
}

}  // namespace

void RegisterTransitionScene() {
  SceneRegistry::Instance().Register(
      "Transition",
      SceneBuilder{Build, [] {
                     return std::vector<std::string>{"art/frame/transition_cover.svg", "art/frame/loading_spinner.svg"};
                   }});
}

}  // namespace scenes
