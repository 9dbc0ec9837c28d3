#include "game/frame/FadeBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Fade.h"

namespace {

engine::Image& FullScreenPicture(engine::GameObject& parent, const std::string& name, engine::Graphic::BlendMode mode) {
  engine::GameObject& g = parent.scene().CreateObject(name, &parent.transform());
  g.AddComponent<engine::RectTransform>().Stretch();
  auto& image = g.AddComponent<engine::Image>();
  image.blendMode = mode;
  image.color = {0, 0, 0, 0};
  // A flash must not swallow the touches meant for the game beneath.
  image.raycastTarget = false;
  return image;
}

}  // namespace

Fade& BuildFade(engine::Scene& scene) {
  // The pictures are wired before Fade wakes, also when built outside a scene load.
  engine::Runtime& rt = engine::Runtime::Current();
  rt.BeginDeferAwake();
  engine::GameObject& root = scene.CreateObject("Fade");
  root.AddComponent<engine::Canvas>().sortingOrder = kFadeCanvasOrder;
  auto& fade = root.AddComponent<Fade>();
  fade.imageStandard = FullScreenPicture(root, "ImageStandard", engine::Graphic::BlendMode::Normal);
  fade.imageAdditive = FullScreenPicture(root, "ImageAdditive", engine::Graphic::BlendMode::Additive);
  rt.EndDeferAwake();
  return fade;
}
