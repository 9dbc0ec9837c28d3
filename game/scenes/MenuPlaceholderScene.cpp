#include "game/scenes/MenuPlaceholderScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/Main.h"
#include "game/menus/ActionOnClick.h"
#include "game/menus/ButtonAnim.h"
#include "game/menus/Desplegable.h"

using namespace engine;

namespace scenes {
namespace {

// A short jump (or, for a floating button, a squash) on a tap; taps during
// one are ignored.
class Hop : public Component {
 public:
  float height = 0.4f;  // world units
  float duration = 0.35f;
  bool squash = false;  // scale instead of position, for things that float

  void Play() {
    if (hopping_ || !gameObject().activeInHierarchy()) return;
    hopping_ = true;
    StartRoutine(Run());
  }

 private:
  Routine Run() {
    Vector3 base = transform().localPosition();
    Vector3 scale = transform().localScale();
    for (float t = 0; t < duration; t += Time::deltaTime) {
      float lift = std::sin(3.14159265f * t / duration);
      if (squash)
        transform().SetLocalScale(Vector3{scale.x * (1 + 0.15f * lift), scale.y * (1 + 0.15f * lift), scale.z});
      else
        transform().SetLocalPosition(base + Vector3{0, height * lift, 0});
      co_await NextFrame{};
    }
    if (squash)
      transform().SetLocalScale(scale);
    else
      transform().SetLocalPosition(base);
    hopping_ = false;
  }
  bool hopping_ = false;
};

// The menu's start: the top bar offers its options and the stars counter shows.
class MenuStart : public Component {
 public:
  void Start() override {
    if (Desplegable* bar = Desplegable::Instance()) bar->SetMode(Desplegable::OPTIONS);
    if (Main* main = Main::Instance()) main->EnableStars(true);
  }
};

const char* const kBackground = "art/menu/menu_background.svg";
const char* const kPlate = "art/menu/hero_plate.svg";
const char* const kAlbum = "art/menu/album_button.svg";

struct Pair {
  const char* hero;
  const char* heroPicture;
  const char* dino;
  const char* dinoPicture;
  Vector2 feet;  // design pixels, from art.md's placement of the background
};
const Pair kPairs[] = {
    {"Orrin", "art/heroes/orrin.svg", "Sprocket", "art/heroes/sprocket.svg", {230, 640}},
    {"Lila", "art/heroes/lila.svg", "Nutmeg", "art/heroes/nutmeg.svg", {667, 672}},
    {"Hollis", "art/heroes/hollis.svg", "Pumble", "art/heroes/pumble.svg", {1104, 640}},
};
constexpr float kFigureScale = 0.62f;
constexpr float kHeroOffset = -0.8f;  // world units from the pair's centre
constexpr float kDinoOffset = 0.85f;
const Vector2 kAlbumCentre{880, 130};  // in the sky right of the sun, clear of the stars counter

Vector3 World(Vector2 design) { return {(design.x - 667) / 100, (375 - design.y) / 100, 0}; }

SpriteRenderer& AddSprite(GameObject& go, const char* picture, int order) {
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  sr.sortingOrder = order;
  return sr;
}

// Touched where the figure is drawn, less its empty margins.
void MakeTappable(SpriteRenderer& sprite) {
  sprite.gameObject().AddComponent<BoxCollider2D>(sprite.sprite.size() * 0.85f);
}

// Where a figure of the menu's scale stands with its feet on `feet`: its
// centre, so that a tap on its name lands on the figure.
Vector3 StandingCentre(const char* picture, Vector3 feet) {
  return feet + Vector3{0, Sprite(picture).size().y * kFigureScale / 2, 0};
}

// The hero stands on the plate with the dinosaur beside it; a tap on either
// makes the two hop together.
void AddPair(Scene& scene, const Pair& pair) {
  Vector3 feet = World(pair.feet);
  GameObject& plate = scene.CreateObject(std::string(pair.hero) + "Plate");
  plate.transform().SetLocalPosition(feet);
  AddSprite(plate, kPlate, 0);

  GameObject& hero = scene.CreateObject(pair.hero);
  Vector3 heroCentre = StandingCentre(pair.heroPicture, feet + Vector3{kHeroOffset, 0, 0});
  hero.transform().SetLocalPosition(heroCentre);
  hero.transform().SetLocalScale(kFigureScale);
  MakeTappable(AddSprite(hero, pair.heroPicture, 2));
  auto& hop = hero.AddComponent<Hop>();
  GameObject& dino = GameObject::Create(pair.dino, &hero.transform());
  Vector3 dinoCentre = StandingCentre(pair.dinoPicture, feet + Vector3{kDinoOffset, 0, 0});
  dino.transform().SetLocalPosition((dinoCentre - heroCentre) / kFigureScale);
  MakeTappable(AddSprite(dino, pair.dinoPicture, 1));

  Handle<Hop> hopper(hop);
  for (GameObject* figure : {&hero, &dino})
    figure->AddComponent<ActionOnClick>().function = [hopper] {
      if (Hop* h = hopper.get()) h->Play();
    };
}

void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x8FD3F4);

  GameObject& background = scene.CreateObject("Background");
  AddSprite(background, kBackground, 0).sortingLayer = "Background";

  for (const Pair& pair : kPairs) AddPair(scene, pair);

  GameObject& album = scene.CreateObject("Stickers");
  album.transform().SetLocalPosition(World(kAlbumCentre));
  album.transform().SetLocalScale(0.75f);
  MakeTappable(AddSprite(album, kAlbum, 3));
  auto& floating = album.AddComponent<ButtonAnim>();
  floating.speed = 1.6f;
  floating.floatSpanX = 0.06f;
  floating.floatSpanY = 0.14f;
  auto& squash = album.AddComponent<Hop>();
  squash.squash = true;
  Handle<Hop> squasher(squash);
  album.AddComponent<ActionOnClick>().function = [squasher] {
    if (Hop* h = squasher.get()) h->Play();
  };

  scene.CreateObject("MenuStart").AddComponent<MenuStart>();
}

}  // namespace

void RegisterMenuPlaceholderScene() {
  SceneRegistry::Instance().Register("Menu",
                                     SceneBuilder{Build, [] {
                                                    std::vector<std::string> assets{kBackground, kPlate, kAlbum};
                                                    for (const Pair& p : kPairs) {
                                                      assets.emplace_back(p.heroPicture);
                                                      assets.emplace_back(p.dinoPicture);
                                                    }
                                                    return assets;
                                                  }});
}

}  // namespace scenes
