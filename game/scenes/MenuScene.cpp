#include "game/scenes/MenuScene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/ads/OutsideLinks.h"
#include "game/menus/ButtonAnim.h"
#include "game/menus/MenuControler.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/MenuSceneParts.h"

using namespace engine;
using namespace scenes::menuparts;

namespace scenes {
namespace {

const char* const kBackground = "art/menu/menu_background.svg";
const char* const kPlate = "art/menu/hero_plate.svg";
const char* const kAlbum = "art/menu/album_button.svg";
const char* const kPrivacy = "art/menu/privacy_button.svg";

// Design pixels (y down). Everything a child touches stands inside the 4:3
// middle (x 167 to 1167), which every screen shape shows; the background
// bleeds past the frame on both sides for wider phones.
struct Pair {
  int choice;
  const Character& hero;
  const Character& dino;
  Vector2 feet;  // where the background's near hills leave room for the pair
};
const Pair kPairs[] = {
    {MenuControler::ORRIN, kOrrin, kSprocket, {320, 640}},
    // Nutmeg is the widest figure, so the middle pair stands a little left of centre.
    {MenuControler::LILA, kLila, kNutmeg, {655, 672}},
    {MenuControler::HOLLIS, kHollis, kPumble, {1000, 640}},
};
constexpr float kFigureScale = 0.56f;
constexpr float kHeroOffset = -0.72f;  // world units from the pair's centre
constexpr float kDinoOffset = 0.76f;
const Vector2 kAlbumCentre{840, 150};     // in the sky right of the sun, clear of the stars counter
const Vector2 kPrivacyCentre{1105, 694};  // the quiet bottom corner of the 4:3 middle, below the figures' feet
constexpr float kAlbumScale = 0.75f;
constexpr float kPrivacyScale = 0.85f;
constexpr float kPrivacySize = 1.0f;  // world units: the touch area of the small corner button

// The hero on the plate with the dinosaur beside; either one chooses the pair.
void AddPair(Scene& scene, MenuControler& menu, const Pair& pair) {
  // Orrin's feet at {230, 640} become (-4.37, -2.65) in world units. The hero then stands at x
  // -5.22 and the dinosaur at x -3.47.
  Vector3 feet = World(pair.feet);
  GameObject& plate = scene.CreateObject(std::string(pair.hero.name) + "Plate");
  plate.transform().SetLocalPosition(feet);
  AddSprite(plate, kPlate, 0);

  Handle<MenuControler> controler(menu);
  int choice = pair.choice;
  // One callback serves both figures. It copies the handle and the plain number, so it needs
  // nothing from this function's scope when a tap comes later.
  auto choose = [controler, choice] {
    if (MenuControler* m = controler.get()) m->LoadSubmenu(choice);
  };
  // The sorting orders stack the pair: plate 0, dinosaur 1, hero 2, so the hero is drawn over its
  // companion where they overlap.
  Figure dino = AddFigure(scene, pair.dino.name, pair.dino, feet + Vector3{kDinoOffset, 0, 0}, kFigureScale, 1);
  Figure hero = AddFigure(scene, pair.hero.name, pair.hero, feet + Vector3{kHeroOffset, 0, 0}, kFigureScale, 2);
  MakeButton(*dino.object, dino.tapArea, choose);
  MakeButton(*hero.object, hero.tapArea, choose);
  // MakeButton adds the collider, so it has to run before this lookup. With the album added last
  // in Build, the list holds seven entries: hero then dinosaur for each pair in table order, then
  // the album.
  menu.butCol.push_back(hero.object->GetComponent<Collider2D>());
  menu.butCol.push_back(dino.object->GetComponent<Collider2D>());

  // Lila's pair takes the default branch, so a new choice needs its own case or it would overwrite
  // her animations. For a figure without a rig file, AddFigure leaves the rig field unset.
  switch (pair.choice) {
    case MenuControler::ORRIN:
      menu.orrinAnim = hero.rig;
      menu.sprocketAnim = dino.rig;
      break;
    case MenuControler::HOLLIS:
      menu.hollisAnim = hero.rig;
      menu.pumbleAnim = dino.rig;
      break;
    default:
      menu.lilaAnim = hero.rig;
      menu.nutmegAnim = dino.rig;
      break;
  }
}

void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x8FD3F4);

  GameObject& background = scene.CreateObject("Background");
  AddSprite(background, kBackground, 0).sortingLayer = "Background";

  auto& menu = scene.CreateObject("MenuControler").AddComponent<MenuControler>();
  menu.narration = Voice("menu_intro");
  menu.stickerAudio = Voice("menu_stickers");
  menu.bgMusic = Sound("music_menu");
  Handle<MenuControler> controler(menu);

  for (const Pair& pair : kPairs) AddPair(scene, menu, pair);

  // The album floats gently in the sky, so it reads as something to touch.
  GameObject& album = scene.CreateObject("Stickers");
  album.transform().SetLocalPosition(World(kAlbumCentre));
  GameObject& book = scene.CreateObject("AlbumArt", &album.transform());
  book.transform().SetLocalScale(kAlbumScale);
  auto& bookSprite = AddSprite(book, kAlbum, 3);
  MakeButton(album, bookSprite.sprite.size() * kAlbumScale * 0.9f, [controler] {
    if (MenuControler* m = controler.get()) m->LoadSubmenu(MenuControler::STICKERS);
  });
  auto& floating = album.AddComponent<ButtonAnim>();
  floating.speed = 1.6f;
  floating.floatSpanX = 0.06f;
  floating.floatSpanY = 0.14f;
  menu.butCol.push_back(album.GetComponent<Collider2D>());

  GameObject& privacy = scene.CreateObject("PrivacyButton");
  privacy.transform().SetLocalPosition(World(kPrivacyCentre));
  GameObject& shield = scene.CreateObject("PrivacyArt", &privacy.transform());
  shield.transform().SetLocalScale(kPrivacyScale);
  AddSprite(shield, kPrivacy, 3);
  menu.privacyPolicy = privacy.AddComponent<PrivacyPolicy>();
  MakeButton(privacy, {kPrivacySize, kPrivacySize}, [controler] {
    if (MenuControler* m = controler.get()) m->OpenPrivacy();
  });
}

// Keep this in step with Build: a new picture there needs an entry here, and figures add theirs
// through AddFigureAssets.
std::vector<std::string> Assets() {
  std::vector<std::string> assets{kBackground, kPlate, kAlbum, kPrivacy};
  for (const Pair& p : kPairs) {
    AddFigureAssets(p.hero, assets);
    AddFigureAssets(p.dino, assets);
  }
  return assets;
}

}  // namespace

// The placeholder scene registers under the same name, "Menu", so the two are alternatives for one
// entry.
void RegisterMenuScene() { SceneRegistry::Instance().Register("Menu", SceneBuilder{Build, Assets}); }

}  // namespace scenes
