#pragma once
// The scene "Transition": laid over the current scene, it fades a picture in,
// changes the scene underneath, fades out and removes itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

class Transition : public engine::Component {
 public:
  // Where the run's transition goes ("Menu" until one is asked for).
  static std::string& sceneToLoad();

  engine::Handle<engine::Image> image;
  float fadeTime = 0.42f;

  // Opens "Transition" on top; its routine then goes to `scene`.
  static void Load(const std::string& scene);

  void Start() override;

 private:
  engine::Routine Run();
  void Tint(float x);
};
