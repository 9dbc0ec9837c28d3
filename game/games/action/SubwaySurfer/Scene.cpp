/*
 * Builds the lane runner's scene in code and registers it by name together with the art it needs.
 * Build creates the camera and the Controller first, then passes the Controller to helpers that
 * create the scenery, radishes, dinosaurs, hero and hearts and store handles to them in it.
 * Dinosaurs and radishes are made as inactive templates that the Controller copies during play.
 * Positions are in world units with the runners' origin at their feet, so lane heights, trigger
 * areas and drawing order all measure from the same point.
 */
#include "game/games/action/SubwaySurfer/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/CountDownBuilder.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"
#include "game/games/action/SubwaySurfer/Controller.h"
#include "game/games/action/SubwaySurfer/LaneDepth.h"
#include "game/games/action/SubwaySurfer/PlayerController.h"
#include "game/games/action/SubwaySurfer/StampedeController.h"
#include "game/progress/ProgressBarBuilder.h"
#include "game/services/ObjectMove.h"
#include "game/services/Parallax.h"

using namespace engine;

namespace SubwaySurfer {
namespace {

const char* const kSky = "art/games/subwaysurfer/sky.svg";
const char* const kMountains = "art/games/subwaysurfer/mountains.svg";
const char* const kHills = "art/games/subwaysurfer/hills.svg";
const char* const kGround = "art/games/subwaysurfer/ground.svg";
const char* const kHeart = "art/games/subwaysurfer/heart.svg";
const char* const kHeartBroken = "art/games/subwaysurfer/heart_broken.svg";
const char* const kDust = "art/games/subwaysurfer/dust.svg";
const char* const kRadish = "art/games/operations/radish.svg";
// Each name serves both as the object's name and as the name of its rig.
const char* const kStompers[] = {"stomper_green", "stomper_blue"};

// Layout in world units. The lanes are where the runners' feet stand, evenly
// spaced about 0; the camera looks from 2 units higher, so the lanes fill the
// lower part of the screen and the hearts and the progress bar have the sky.
constexpr float kLane = 1.2f;
constexpr float kCameraY = 2.0f;
constexpr float kHeroX = -3.6f;
constexpr float kHeroScale = 0.5f;
constexpr float kKnockBack = 1.0f;  // world units: Orrin stays on screen at 4:3
constexpr float kStomperScale = 0.62f;
constexpr float kRadishScale = 0.8f;
const float kHeartX[] = {-1.2f, -0.1f, 1.0f};
// Tied to the camera's height, so the hearts keep their place on screen if the camera is raised or
// lowered.
constexpr float kHeartY = kCameraY + 3.05f;
constexpr float kHeartScale = 0.55f;  // the hearts are drawn at 180 x 164
// The scenery: each layer is a 2000 px tile at these heights, scrolling left.
struct Layer {
  // Becomes the name of the layer's object.
  const char* name;
  const char* picture;
  float y;      // the tile's centre
  // Kept positive; AddScenery supplies the leftward direction separately.
  float speed;  // world units per second; the ground runs with the hero
  int order;
};
// Farther layers scroll more slowly, 0.5 and 1.5 against the ground's 5, which gives the depth.
// The order rises towards the viewer, so the ground covers the foot of the hills and the hills
// that of the mountains.
const Layer kLayers[] = {{"Mountains", kMountains, 4.25f, 0.5f, 1},
                         {"Hills", kHills, 3.5f, 1.5f, 2},
                         {"Ground", kGround, 2.3f - 2.7f, 5.0f, 3}};
constexpr float kTileOverlap = 0.02f;
// Must equal the ground layer's speed in kLayers, or the radishes would slide over the ground.
constexpr float kRunSpeed = 5.0f;  // radishes lie on the ground and come with it

// These values apply where the settings hold no number of their own. Build writes the results over
// the Controller's member defaults, so changing a default in the class has no effect on the ones
// set there.
constexpr float kDefaultGameTime = 60;
constexpr float kDefaultMovementDetect = 0.5f;
constexpr float kDefaultTimeMoving = 0.5f;
constexpr float kDefaultFirstCharge = 2.5f;
constexpr float kDefaultSpawnMin = 1.6f, kDefaultSpawnMax = 3.0f;
constexpr float kDefaultSpeedMin = 6.0f, kDefaultSpeedMax = 8.0f;
constexpr float kDefaultRadishMin = 2.5f, kDefaultRadishMax = 4.5f;
constexpr float kDefaultAnimTime = 0.4f;

// The runner and radish values are bases from which LaneDepth subtracts ten per unit of height.
// Lanes 1.2 apart differ by 12, so the lane decides first; within one lane a radish, one lower, is
// drawn behind a runner. The heart values sit on the "UI" layer, where the burst comes out above
// the hearts.
enum Order { kRunnerOrder = 20, kRadishOrder = 19, kDustOrder = 18, kHeartOrder = 50, kBurstOrder = 51 };

// Looks the key up under this game's prefix, so "gameTime" reads "subwaysurfer.gameTime", and
// returns the fallback when there is none.
float Setting(const char* key, float fallback) {
  return static_cast<float>(Settings::Number(std::string("subwaysurfer.") + key, fallback));
}

void AddScenery(Scene& scene, Controller& controller) {
  GameObject& scenery = scene.CreateObject("Scenery");
  // Controller starts and stops the scrolling by searching this object's children for Parallax, so
  // a scrolling layer has to be created beneath it.
  controller.bg = Handle<GameObject>(scenery);
  GameObject& sky = scene.CreateObject("Sky", &scenery.transform());
  // Centred on the camera's height. The sky gets no Parallax and so stands still.
  sky.transform().SetLocalPosition({0, kCameraY, 0});
  auto& skyPicture = sky.AddComponent<SpriteRenderer>();
  skyPicture.sprite = Sprite(kSky);
  skyPicture.sortingLayer = "Background";
  for (const Layer& l : kLayers) {
    GameObject& layer = scene.CreateObject(l.name, &scenery.transform());
    layer.transform().SetLocalPosition({0, l.y, 0});
    auto& picture = layer.AddComponent<SpriteRenderer>();
    picture.sprite = Sprite(l.picture);
    picture.sortingLayer = "Background";
    picture.sortingOrder = l.order;
    auto& move = layer.AddComponent<Parallax>();
    move.speed = l.speed;
    move.direction = {-1, 0, 0};
    move.spacing = {-kTileOverlap, 0};  // the two tiles overlap a little, so no seam of sky shows between them
  }
}

// A trigger box from `bottom` to `top` above the feet, `width` wide, in world
// units, on an object of the given scale.
BoxCollider2D& AddFeetBox(GameObject& go, float scale, float width, float bottom, float top) {
  // Sizes are divided by the scale because the object's own scale multiplies them again. For the
  // hero at scale 0.5, a box 0.6 wide from 0.2 to 1.1 becomes 1.2 by 1.8 locally.
  auto& box = go.AddComponent<BoxCollider2D>(Vector2{width / scale, (top - bottom) / scale});
  // The box is centred on its offset, so the offset is the midpoint of the two heights: (0.2 +
  // 1.1) / 2 / 0.5 = 1.3 for the hero.
  box.SetOffset({0, (bottom + top) / 2 / scale});
  box.SetIsTrigger(true);
  return box;
}

// Gives the object a body whose place is set by code: a kinematic body is not pushed by forces or
// gravity, so it stays in its lane.
void AddKinematicBody(GameObject& go) {
  auto& body = go.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  body.SetGravityScale(0);
}

void AddHero(Scene& scene, Controller& controller) {
  GameObject& hero = scene.CreateObject("Orrin");
  // He has to start exactly on a lane, here the middle one, because ChangeLane adds whole steps to
  // his current height. PlayerController takes this x as the place he returns to after a
  // knock-back.
  hero.transform().SetLocalPosition({kHeroX, 0, 0});
  hero.transform().SetLocalScale(kHeroScale);
  auto& rig = hero.AddComponent<SkeletonAnimation>();
  rig.rig = "orrin";
  rig.startAnimation = "idle";
  rig.sortingOrder = kRunnerOrder;
  // The same rig is handed to three users: Controller plays its animations, LaneDepth sets its
  // order and PlayerController blinks it.
  controller.player = Handle<SkeletonAnimation>(rig);
  auto& depth = hero.AddComponent<LaneDepth>();
  depth.target = Handle<Renderer>(rig);
  depth.baseOrder = kRunnerOrder;
  AddKinematicBody(hero);
  // Lower and shorter than a lane, so neighbours never touch: in the middle lane it spans 0.2 to
  // 1.1, while a dinosaur one lane up spans 1.3 to 2.1 and one lane down -1.1 to -0.3.
  AddFeetBox(hero, kHeroScale, 0.6f, 0.2f, 1.1f);
  auto& player = hero.AddComponent<PlayerController>();
  player.animTime = Setting("animTime", kDefaultAnimTime);
  player.knockBack = kKnockBack;
  player.meshRenderer = Handle<SkeletonAnimation>(rig);

  // Dust kicked up behind the running feet; it stays where it was kicked, so the scenery leaves it behind.
  GameObject& dust = scene.CreateObject("Dust", &hero.transform());
  // Divided by the hero's scale for the same reason as the boxes: -0.6 locally puts the dust 0.3
  // units behind the feet.
  dust.transform().SetLocalPosition({-0.3f / kHeroScale, 0.1f / kHeroScale, 0});
  dust.transform().SetLocalRotation(90);  // emits along its +y: to the left
  auto& ps = dust.AddComponent<ParticleSystem>();
  ps.sprite = Sprite(kDust);
  ps.looping = true;
  // StartGame plays the dust when the run begins, so it must not start while he stands idle.
  ps.playOnAwake = false;
  ps.rateOverTime = 7;
  ps.startLifetime = {0.5f, 0.8f};
  ps.startSpeed = {1.5f, 2.5f};
  ps.startSize = {0.22f, 0.36f};
  ps.angle = 12;
  ps.radius = 0.05f;
  ps.simulationSpace = ParticleSettings::SimulationSpace::World;
  ps.sortingOrder = kDustOrder;
  controller.trail = Handle<ParticleSystem>(ps);
}

void AddStampede(Scene& scene, Controller& controller) {
  GameObject& holder = scene.CreateObject("Stampede");
  for (const char* rigName : kStompers) {
    GameObject& dino = scene.CreateObject(rigName, &holder.transform());
    // PlayerController tells a hit from a pickup by this tag.
    dino.tag = PlayerController::kEnemyTag;
    dino.transform().SetLocalScale(kStomperScale);
    auto& rig = dino.AddComponent<SkeletonAnimation>();
    rig.rig = rigName;
    rig.startAnimation = "run";
    rig.sortingOrder = kRunnerOrder;
    auto& depth = dino.AddComponent<LaneDepth>();
    depth.target = Handle<Renderer>(rig);
    depth.baseOrder = kRunnerOrder;
    AddKinematicBody(dino);
    // Its 0.8 of height, from 0.1 to 0.9, is well under the 1.2 between lanes, so it meets the
    // hero when they share a lane or while he crosses into this one.
    AddFeetBox(dino, kStomperScale, 1.1f, 0.1f, 0.9f);
    auto& charge = dino.AddComponent<StampedeController>();
    charge.velocityRange = {Setting("speedMin", kDefaultSpeedMin), Setting("speedMax", kDefaultSpeedMax)};
    charge.timeAlive = 5;
    dino.SetActive(false);  // a template: copies charge
    // Controller draws from this list evenly, so adding a rig name to kStompers is enough to bring
    // in another kind.
    controller.stampede.emplace_back(dino);
  }
}

void AddRadishes(Scene& scene, Controller& controller) {
  GameObject& holder = scene.CreateObject("Radishes");
  // Copies are created under this holder, which is where Controller looks for their ObjectMove
  // when the game ends.
  controller.raddishParent = Handle<GameObject>(holder);
  GameObject& radish = scene.CreateObject("Radish", &holder.transform());
  radish.tag = PlayerController::kPickupTag;
  AddKinematicBody(radish);
  // The radish itself is unscaled, so these are world units as they stand: the circle covers 0.15
  // to 0.85 above the lane and does not reach into the next one.
  auto& area = radish.AddComponent<CircleCollider2D>(0.35f);
  area.SetOffset({0, 0.5f});
  area.SetIsTrigger(true);
  auto& move = radish.AddComponent<ObjectMove>();
  move.direction = {-1, 0, 0};
  // Equal ends leave no spread, so the radishes keep pace with the ground.
  move.velocityRange = {kRunSpeed, kRunSpeed};
  // The picture is a child so that it can be raised and scaled while the radish's own position
  // stays on the lane, the height LaneDepth reads.
  GameObject& picture = scene.CreateObject("Picture", &radish.transform());
  picture.transform().SetLocalPosition({0, 0.5f, 0});
  picture.transform().SetLocalScale(kRadishScale);
  auto& sprite = picture.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite(kRadish);
  sprite.sortingOrder = kRadishOrder;
  auto& depth = radish.AddComponent<LaneDepth>();
  // The renderer is on the child, not on this object. When a copy is made, LaneDepth::OnCloned
  // remaps the handle, so the copy orders its own picture and not the template's.
  depth.target = Handle<Renderer>(sprite);
  depth.baseOrder = kRadishOrder;
  // Kept inactive as the template; Controller activates the copies it makes.
  radish.SetActive(false);
  controller.raddish = Handle<GameObject>(radish);
}

void AddHearts(Scene& scene, Controller& controller) {
  GameObject& hearts = scene.CreateObject("Hearts");
  // Three here has to agree with the entries in kHeartX and with the Controller's starting lives.
  // The hearts go in from left to right, so the rightmost breaks first.
  for (int i = 0; i < 3; ++i) {
    GameObject& heart = scene.CreateObject("Heart" + std::to_string(i), &hearts.transform());
    heart.transform().SetLocalPosition({kHeartX[i], kHeartY, 0});
    heart.transform().SetLocalScale(kHeartScale);
    auto& picture = heart.AddComponent<SpriteRenderer>();
    picture.sprite = Sprite(kHeart);
    picture.sortingLayer = "UI";
    picture.sortingOrder = kHeartOrder;
    controller.hearths.emplace_back(picture);
  }
  controller.brokeHearth = Sprite(kHeartBroken);
  GameObject& burst = scene.CreateObject("HeartBurst", &hearts.transform());
  // Just a starting place: CollisionDetected moves the burst onto the heart that broke before it
  // emits.
  burst.transform().SetLocalPosition({kHeartX[0], kHeartY, 0});
  auto& ps = burst.AddComponent<ParticleSystem>();
  ps.sprite = Sprite(kHeart);
  ps.looping = false;
  ps.playOnAwake = false;
  // With its own emission off, the system gives out hearts when CollisionDetected calls Emit.
  ps.emissionEnabled = false;
  ps.shape = ParticleSettings::Shape::Circle;
  ps.radius = 0.1f;
  ps.startLifetime = {0.5f, 0.9f};
  ps.startSpeed = {1.5f, 3.5f};
  ps.startSize = {0.12f, 0.24f};
  ps.gravityModifier = 0.3f;
  ps.simulationSpace = ParticleSettings::SimulationSpace::World;
  ps.sortingLayer = "UI";
  ps.sortingOrder = kBurstOrder;
  controller.hearthPS = Handle<ParticleSystem>(ps);
}

void Build(Scene& scene) {
  GameObject& rigObject = scene.CreateObject("CameraRig");
  // The animator sits on the camera's parent, so whatever it does to the rig adds to the camera's
  // own offset instead of replacing it.
  auto& shake = rigObject.AddComponent<Animator>();
  shake.controller = "subway_camera";
  GameObject& cam = scene.CreateObject("Main Camera", &rigObject.transform());
  cam.tag = "MainCamera";
  cam.transform().SetLocalPosition({0, kCameraY, -10});
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);

  GameObject& root = scene.CreateObject("SubwaySurfer");
  // Created before the helpers run, since they write their handles straight into it.
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "SubwaySurfer";
  controller.character = Level::Character::Orrin;
  controller.instructionSound = AudioClip::Load("Narrations/en/subway_surfer_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.gameTime = Setting("gameTime", kDefaultGameTime);
  controller.movementDetect = Setting("movementDetect", kDefaultMovementDetect);
  controller.timeMoving = Setting("timeMoving", kDefaultTimeMoving);
  controller.stampideTimeStart = Setting("firstCharge", kDefaultFirstCharge);
  controller.spawnTime = {Setting("spawnMin", kDefaultSpawnMin), Setting("spawnMax", kDefaultSpawnMax)};
  controller.raddishSpawn = {Setting("radishMin", kDefaultRadishMin), Setting("radishMax", kDefaultRadishMax)};
  // Must run from lowest to highest and be evenly spaced about 0: ChangeLane uses the first and
  // last entries both as the limits and as the size of one step.
  controller.waysPos = {-kLane, 0, kLane};
  controller.spawnPosX = 15;
  // The hint's swipe is as long as one lane change.
  controller.handSwipe = kLane;
  controller.cameraAnim = Handle<Animator>(shake);
  controller.dinoStep = {AudioClip::Load("sound/subway_step_1"), AudioClip::Load("sound/subway_step_2")};
  controller.impact = {AudioClip::Load("sound/subway_bump_1"), AudioClip::Load("sound/subway_bump_2")};
  controller.dash = AudioClip::Load("sound/whoosh");

  AddScenery(scene, controller);
  AddRadishes(scene, controller);
  AddStampede(scene, controller);
  AddHero(scene, controller);
  AddHearts(scene, controller);

  // The bar's usual height assumes a camera at 0, so the camera's height is added, as for the
  // hearts.
  controller.progressBar =
      Handle<ProgressBar>(Lumora::ProgressBarBuilder::Add(scene, Lumora::ProgressBarBuilder::kWorldY + kCameraY));
  controller.countDown = Handle<CountDown>(Lumora::CountDownBuilder::Add(scene));
  controller.hand = Handle<Hand>(Lumora::HandBuilder::Add(scene));
}

}  // namespace

// The name must match the one Restart2 loads. Registration stores two callbacks, one that builds
// the scene and one that lists its pictures.
void RegisterScene() {
  SceneRegistry::Instance().Register("SubwaySurfer", SceneBuilder{Build, [] {
                                                                    // Art added to this scene has to be listed here as
                                                                    // well as used in Build; the shared bar, count-down
                                                                    // and hand add their own lists below.
                                                                    std::vector<std::string> assets{
                                                                        kSky,   kMountains,   kHills, kGround,
                                                                        kHeart, kHeartBroken, kDust,  kRadish};
                                                                    for (auto& a : Lumora::ProgressBarBuilder::Assets())
                                                                      assets.push_back(a);
                                                                    for (auto& a : Lumora::CountDownBuilder::Assets())
                                                                      assets.push_back(a);
                                                                    for (auto& a : Lumora::HandBuilder::Assets())
                                                                      assets.push_back(a);
                                                                    return assets;
                                                                  }});
}

}  // namespace SubwaySurfer
