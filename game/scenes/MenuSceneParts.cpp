/*
 * Converts design pixels to world units and assembles the menu's figures and buttons. AddFigure
 * makes a holder at scale 1 with a scaled art child, but doesn't make it tappable: the caller
 * passes the returned object and tapArea on to MakeButton. AddFigure and AddFigureAssets both test
 * for the rig file, so what is read ahead matches what is drawn.
 */
#include "game/scenes/MenuSceneParts.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/menus/ButtonSprite.h"

using namespace engine;

namespace scenes::menuparts {

const Character kOrrin{"Orrin", "orrin", "art/heroes/orrin.svg"};
const Character kHollis{"Hollis", "hollis", "art/heroes/hollis.svg"};
const Character kLila{"Lila", "lila", "art/heroes/lila.svg"};
const Character kSprocket{"Sprocket", "sprocket", "art/heroes/sprocket.svg"};
const Character kPumble{"Pumble", "pumble", "art/heroes/pumble.svg"};
const Character kNutmeg{"Nutmeg", "nutmeg", "art/heroes/nutmeg.svg"};

namespace {
const char* const kButtonLooks = "anim/menu_button";
constexpr float kTouchMargin = 0.85f;  // of a figure's picture, less its empty corners

std::string RigFile(const Character& who) { return std::string("rigs/") + who.rig + ".json"; }
}  // namespace

// One world unit is 100 design pixels and (667, 375) is the world's origin; y changes sign because
// design y runs down. For example, {320, 640} becomes (-3.47, -2.65, 0).
Vector3 World(Vector2 design) { return {(design.x - 667) / 100, (375 - design.y) / 100, 0}; }

SpriteRenderer& AddSprite(GameObject& go, const std::string& picture, int order) {
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  sr.sortingOrder = order;
  return sr;
}

void MakeButton(GameObject& go, Vector2 size, std::function<void()> onClick) {
  go.AddComponent<BoxCollider2D>(size);
  go.AddComponent<Animator>().controller = kButtonLooks;
  // The button keeps the callback, so anything it captures must still be valid at a later tap; the
  // menu captures a Handle and checks it for that reason.
  go.AddComponent<ButtonSprite>().onClick = std::move(onClick);
}

Figure AddFigure(Scene& scene, const std::string& objectName, const Character& who, Vector3 feet, float scale,
                 int order) {
  // Already scaled: a picture 4 units high at scale 0.56 gives a height of 2.24, which puts the
  // centre 1.12 above the feet.
  Vector2 size = Sprite(who.picture).size() * scale;
  Vector3 centre = feet + Vector3{0, size.y / 2, 0};
  Figure figure;
  GameObject& holder = scene.CreateObject(objectName);
  holder.transform().SetLocalPosition(centre);
  figure.object = &holder;
  figure.tapArea = size * kTouchMargin;
  GameObject& art = scene.CreateObject(std::string(who.name) + "Art", &holder.transform());
  // Only the art is scaled. The holder stays at 1, as tapArea already includes the scale and would
  // otherwise shrink twice.
  art.transform().SetLocalScale(scale);
  if (AssetPaths::Exists(RigFile(who))) {
    // A rig stands on its root bone: the feet.
    art.transform().SetLocalPosition({0, -size.y / 2, 0});
    auto& rig = art.AddComponent<SkeletonAnimation>();
    rig.rig = who.rig;
    rig.startAnimation = "idle";
    rig.sortingOrder = order;
    figure.rig = rig;
  } else {
    AddSprite(art, who.picture, order);
  }
  return figure;
}

// A figure with a rig draws its rig, not its picture (which only gives its
// size): the rig is what to read ahead.
void AddFigureAssets(const Character& who, std::vector<std::string>& assets) {
  assets.emplace_back(AssetPaths::Exists(RigFile(who)) ? RigFile(who) : who.picture);
}

}  // namespace scenes::menuparts
