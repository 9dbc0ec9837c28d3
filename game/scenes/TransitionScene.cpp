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
// The cover's natural size: the 1334 x 750 design frame and the scenery that
// bleeds past it, enough for every shape from 4:3 to 21:9. Drawn at that size
// about the canvas's centre, it is cropped, never stretched.
const Vector2 kCoverSize{1800, 1020};
constexpr float kSpinnerSize = 110;
constexpr float kSpinnerLift = 75;  // its centre above the screen's bottom edge

void Build(Scene& scene) {
  GameObject& root = scene.CreateObject("Transition");
  root.AddComponent<Canvas>().sortingOrder = kTransitionCanvasOrder;
  GameObject& cover = GameObject::Create("Cover", &root.transform());
  cover.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, kCoverSize);
  auto& image = cover.AddComponent<Image>(Sprite("art/frame/transition_cover.svg"));
  image.color = {0, 0, 0, 0};
  image.preserveAspect = false;

  // On the canvas, not the cover, so it keeps to the bottom of every screen;
  // it turns about its own centre.
  GameObject& spinner = GameObject::Create("Spinner", &root.transform());
  auto& ring = spinner.AddComponent<RectTransform>();
  ring.Place({0.5f, 1}, {0, -kSpinnerLift}, {kSpinnerSize, kSpinnerSize});
  ring.pivot = {0.5f, 0.5f};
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
