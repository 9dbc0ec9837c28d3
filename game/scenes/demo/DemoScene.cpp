// The engine's show-case scene: a sunny landscape, a dinosaur to drag around,
// a button that makes the sun dance, and a greeting in every script the game
// speaks (Latin, Cyrillic, Hangul and right-to-left Persian).
#include "game/scenes/demo/DemoScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/demo/Draggable.h"
#include "game/scenes/demo/Spinner.h"

using namespace engine;

namespace demo {
namespace {

const Color kPlum = Color::Rgb(0x4B2B4F);

// The objects have no parent, so the local position is also the world position. The returned
// renderer lets callers go on to scale the object or add components.
SpriteRenderer& AddSprite(Scene& scene, const std::string& name, const std::string& picture, Vector3 position,
                          SortingLayer layer = "Default", int order = 0) {
  GameObject& go = scene.CreateObject(name);
  go.transform().SetLocalPosition(position);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  sr.sortingLayer = layer;
  sr.sortingOrder = order;
  return sr;
}

// Sets a centred plum style that callers may change through the returned reference, as the title
// does with its alignment, colour and outline.
Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 position,
               Vector2 size, float fontSize) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.AddComponent<RectTransform>().Place(anchor, position, size);
  auto& label = go.AddComponent<Text>(text);
  label.fontSize = fontSize;
  label.color = kPlum;
  label.alignment = TextAlign::Center;
  label.verticalAlignment = VerticalAlign::Middle;
  return label;
}

void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x8FD3F4);

  AddSprite(scene, "Background", "art/demo/background.svg", {0, 0}, "Background");
  auto& sun = AddSprite(scene, "Sun", "art/demo/sun.svg", {4.9f, 2.35f}, "Background", 2);
  // Kept by reference because the dance button, built at the end, needs this very spinner. The sun
  // turns at the component's default speed.
  auto& spinner = sun.gameObject().AddComponent<Spinner>();
  AddSprite(scene, "Cloud", "art/demo/cloud.svg", {-4.2f, 2.6f}, "Background", 3);
  AddSprite(scene, "Cloud2", "art/demo/cloud.svg", {1.4f, 3.0f}, "Background", 3)
      .gameObject()
      .transform()
      .SetLocalScale(0.7f);

  // Each star sits 1.3 units right of the last and 0.2 lower, so the third is at (-3.0, 1.2). The
  // even ones turn at 30 degrees per second and the odd one at -30.
  for (int i = 0; i < 3; ++i) {
    auto& star = AddSprite(scene, "Star" + std::to_string(i), "art/demo/star.svg", {-5.6f + 1.3f * i, 1.6f - 0.2f * i});
    star.gameObject().transform().SetLocalScale(0.6f);
    star.gameObject().AddComponent<Spinner>().degreesPerSecond = 30.0f * (i % 2 == 0 ? 1 : -1);
  }
  // Order 5 puts the dinosaur in front of both heroes, which are at 4, when it is dragged across
  // them.
  auto& dino = AddSprite(scene, "Dino", "art/demo/dino.svg", {-3.6f, -1.9f}, "Default", 5);
  dino.gameObject().AddComponent<Draggable>();
  // The size comes from the sprite, which AddSprite has already set. At 85% of the picture, the
  // box leaves out its outer edge.
  dino.gameObject().AddComponent<BoxCollider2D>(dino.sprite.size() * 0.85f);
  AddSprite(scene, "Orrin", "art/heroes/orrin.svg", {-0.2f, -1.7f}, "Default", 4)
      .gameObject()
      .transform()
      .SetLocalScale(0.85f);
  AddSprite(scene, "Nutmeg", "art/heroes/nutmeg.svg", {2.0f, -2.1f}, "Default", 4)
      .gameObject()
      .transform()
      .SetLocalScale(0.8f);

  GameObject& ui = scene.CreateObject("Canvas");
  ui.AddComponent<Canvas>();

  GameObject& panel = GameObject::Create("Greetings", &ui.transform());
  panel.AddComponent<RectTransform>().Place({1, 0.5f}, {-40, 40}, {560, 470});
  // With the pivot on the right edge, the -40 above is a margin between the panel and the screen's
  // right side.
  panel.GetComponent<RectTransform>()->pivot = {1, 0.5f};
  panel.AddComponent<Image>(Sprite("art/demo/panel.svg"));

  struct Line {
    const char* name;
    const char* text;
  };
  const std::vector<Line> lines = {
      {"LatinLine", "Hello, friends!"},
      {"CyrillicLine", "Привет, друзья!"},
      {"HangulLine", "안녕, 친구들! 한국어"},
      {"PersianLine", "سلام دوستان! بیا بازی کنیم."},
  };
  // The lines stand at 90, 178, 266 and 354 below the panel's top. A step of 88 leaves 8 between
  // boxes 80 high, so a fifth line would need a taller panel.
  for (size_t i = 0; i < lines.size(); ++i)
    AddLabel(panel, lines[i].name, lines[i].text, {0.5f, 0}, {0, 90.0f + 88.0f * static_cast<float>(i)}, {500, 80}, 40);

  Text& title = AddLabel(ui, "Title", "Sunvale", {0, 0}, {40, 30}, {420, 90}, 64);
  // The pivot matches the top-left anchor, so (40, 30) is the gap between the screen's corner and
  // the title's box.
  title.GetComponent<RectTransform>()->pivot = {0, 0};
  title.alignment = TextAlign::Left;
  title.color = Color::White();
  title.outlineColor = kPlum;
  title.outlineWidth = 4;

  GameObject& button = GameObject::Create("DanceButton", &ui.transform());
  button.AddComponent<RectTransform>().Place({0.5f, 1}, {0, -40}, {320, 120});
  // The pivot is on the bottom edge, so the button keeps 40 above the bottom of the screen
  // whatever its height.
  button.GetComponent<RectTransform>()->pivot = {0.5f, 1};
  button.AddComponent<Image>(Sprite("art/demo/button.svg"));
  auto& tap = button.AddComponent<AudioSource>();
  tap.clip = AudioClip::Load("sound/click");
  auto& click = button.AddComponent<Button>();
  // A child of the button, so it moves along with it; the -4 lifts the text slightly above the
  // middle.
  Text& label = AddLabel(button, "Label", "Dance!", {0.5f, 0.5f}, {0, -4}, {280, 90}, 48);
  label.color = Color::White();
  label.outlineColor = kPlum;
  label.outlineWidth = 3;

  // The click action runs long after Build has returned, so it holds handles and checks each one.
  // If the sun is gone, the tap still plays its sound, and the other way round.
  Handle<Spinner> sunSpinner(spinner);
  Handle<AudioSource> tapSound(tap);
  click.onClick.Add([sunSpinner, tapSound] {
    if (auto* s = sunSpinner.get()) s->Wobble();
    if (auto* a = tapSound.get()) a->Play();
  });
}

// Each picture that Build uses appears once, even the cloud, which is shown twice. Keep the list
// in step when a sprite is added; the click sound isn't part of it.
std::vector<std::string> Assets() {
  return {"art/demo/background.svg", "art/demo/sun.svg",   "art/demo/cloud.svg",
          "art/demo/star.svg",       "art/demo/dino.svg",  "art/heroes/orrin.svg",
          "art/heroes/nutmeg.svg",   "art/demo/panel.svg", "art/demo/button.svg"};
}

}  // namespace

void RegisterDemoScene() { SceneRegistry::Instance().Register(kDemoScene, SceneBuilder{Build, Assets}); }

}  // namespace demo
