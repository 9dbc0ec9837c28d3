#include "game/games/puzzle/PuzzleProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/progress/ProgressBar.h"

using namespace engine;

namespace Lumora {
namespace {

const char* const kFrame = "art/games/puzzle/progress_frame.svg";
const char* const kFill = "art/games/puzzle/progress_fill.svg";

// World units under the camera: the bar's left end sits under the top bar's
// back button (ProgressBar lines it up), just below the bar.
constexpr float kTop = 2.05f;
constexpr float kLeftFromCentre = -6.0f;
constexpr float kFrameWidth = 3.2f;
constexpr float kFillWidth = 2.92f;
enum Order { kFrameOrder = 20, kFillOrder = 21 };

}  // namespace

ProgressBar& PuzzleProgressBar::Add(Scene& scene, GameObject& camera) {
  GameObject& root = scene.CreateObject("ProgressBar", &camera.transform());
  root.transform().SetLocalPosition({kLeftFromCentre, kTop, 10});

  GameObject& frame = scene.CreateObject("ProgressFrame", &root.transform());
  frame.transform().SetLocalPosition({kFrameWidth / 2, 0, 0});
  auto& framePicture = frame.AddComponent<SpriteRenderer>();
  framePicture.sprite = Sprite(kFrame);
  framePicture.sortingLayer = "Foreground";
  framePicture.sortingOrder = kFrameOrder;

  // The content scales in x about its own origin, the fill's left end.
  GameObject& content = scene.CreateObject("ProgressContent", &root.transform());
  content.transform().SetLocalPosition({(kFrameWidth - kFillWidth) / 2, 0.03f, 0});
  GameObject& fill = scene.CreateObject("ProgressFill", &content.transform());
  fill.transform().SetLocalPosition({kFillWidth / 2, 0, 0});
  auto& fillPicture = fill.AddComponent<SpriteRenderer>();
  fillPicture.sprite = Sprite(kFill);
  fillPicture.sortingLayer = "Foreground";
  fillPicture.sortingOrder = kFillOrder;

  auto& bar = root.AddComponent<ProgressBar>();
  bar.contentMask = Handle<GameObject>(content);
  return bar;
}

std::vector<std::string> PuzzleProgressBar::Assets() { return {kFrame, kFill}; }

}  // namespace Lumora
