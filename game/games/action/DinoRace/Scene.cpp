/*
 * Builds the whole race scene in code and registers it by name. Build creates the controller
 * first, then the racers, the arrow, the ball template, the reserve, the countdown and the hand,
 * and stores handles to them in the controller, which is how they reach the game logic. The holes,
 * bumper and edge strips are not handed over; they work through their own components. Sizes and
 * places come from the constants at the top, and some speeds and counts can be replaced from the
 * settings.
 */
#include "game/games/action/DinoRace/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/CountDown.h"
#include "game/frame/CountDownBuilder.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"
#include "game/games/action/DinoRace/Arrow.h"
#include "game/games/action/DinoRace/Controller.h"
#include "game/games/action/DinoRace/Destroyer.h"
#include "game/games/action/DinoRace/Halls.h"
#include "game/games/action/DinoRace/ObstacleMove.h"

using namespace engine;

namespace DinoRace {
namespace {

const char* const kBackground = "art/games/dinorace/background.svg";
const char* const kBoard = "art/games/dinorace/board.svg";
const char* const kBall = "art/games/dinorace/ball.svg";
const char* const kArrow = "art/games/dinorace/arrow.svg";
const char* const kLauncher = "art/games/dinorace/launcher.svg";
const char* const kBumper = "art/games/dinorace/bumper.svg";
const char* const kRack = "art/games/dinorace/rack.svg";
// Indexed by points minus one: a three-point hole takes entry 2, hole_3.svg.
const char* const kHoles[] = {"art/games/dinorace/hole_1.svg", "art/games/dinorace/hole_2.svg",
                              "art/games/dinorace/hole_3.svg"};

// Layout in world units (100 design pixels each). The race track runs across
// the top half (the background's start line at x -4.3, its finish at 4.3);
// the ball board fills the bottom half, the launcher at its left.
constexpr float kStartX = -4.3f, kFinishX = 4.3f;
constexpr float kPlayerFeet = 0.0f, kRivalFeet = 1.25f;
constexpr float kRacerScale = 0.36f;
const Vector3 kBoardCentre{0, -2.0f, 0};
// Centred on kBoardCentre this spans x -4.6 to 4.6 and y -3.4 to -0.6. The edge strips follow it;
// the holes, launcher and bumper have fixed places and do not.
const Vector2 kBoardInside{9.2f, 2.8f};  // the felt, where balls roll
const Vector3 kLauncherAt{-4.25f, -2.0f, 0};
constexpr float kArrowLength = 1.94f;  // arrow.svg from its tail to its tip
const Vector3 kRackAt{-3.85f, -3.22f, 0};
constexpr float kReserveStep = 0.55f;
constexpr float kBallRadius = 0.18f;
constexpr float kHoleRadius = 0.32f;  // the trigger: a ball over the dark middle drops in
constexpr float kHoleScale = 0.8f;    // hole pictures at 96 px
// The points pick the picture as well as the score, so they must stay within 1 to 3, the size of
// kHoles.
struct HoleAt {
  Vector3 at;
  int points;
};
// On an arc round the launcher: the three-point hole straight ahead, one and
// two points to the sides.
const HoleAt kHolePlaces[] = {{{1.5f, -0.95f, 0}, 2}, {{1.75f, -2.0f, 0}, 3}, {{1.5f, -3.05f, 0}, 1}};
const Vector3 kBumperAt{0.3f, -3.25f, 0};
constexpr float kBumperRadius = 0.3f;
// The bumper's centre climbs from y -3.25 to -0.75, equally far either side of the board's middle
// at -2. At 0.8 units a second one way takes about 3.1 s.
constexpr float kBumperRange = 2.5f;
constexpr float kEdge = 0.6f;  // the width of the edge strips that take stray balls

// Tunable from the settings file ("dinorace.*").
constexpr double kDefaultRivalVelocity = 0.15;  // the rival crosses in about 29 s
constexpr double kDefaultRefill = 1.5;
constexpr double kDefaultBallVel = 7;
constexpr double kDefaultPlayerMove = 0.55;
constexpr double kDefaultMaxAngle = 20;
constexpr double kDefaultSwing = 24;  // degrees a second
constexpr double kDefaultBumperSpeed = 0.8;
constexpr int kDefaultReserve = 3;
constexpr int kMostReserve = 3;  // the rack holds three
constexpr double kDefaultHoleTime = 0.3;

// Sorting orders, higher drawn over lower: a ball rolls over the holes but passes under the bumper
// and the launcher. The player, lower on the screen, covers the rival.
enum Order {
  kBoardOrder = 0,
  kHoleOrder = 1,
  kRackOrder = 2,
  kReserveOrder = 3,
  kBallOrder = 4,
  kBumperOrder = 5,
  kLauncherOrder = 6,
  kArrowOrder = 7,
  kRivalOrder = 8,
  kPlayerOrder = 9
};

// The position is local to the parent if there is one. The renderer is returned so that callers
// can set its layer or reach the object to add physics.
SpriteRenderer& AddPicture(Scene& scene, const std::string& name, const char* picture, Vector3 at, int order,
                           Transform* parent = nullptr) {
  GameObject& go = scene.CreateObject(name, parent);
  go.transform().SetLocalPosition(at);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  sr.sortingOrder = order;
  return sr;
}

SkeletonAnimation& AddRacer(Scene& scene, const char* name, const char* rig, float feet, int order) {
  GameObject& go = scene.CreateObject(name);
  go.transform().SetLocalPosition({kStartX, feet, 0});
  go.transform().SetLocalScale(kRacerScale);
  auto& racer = go.AddComponent<SkeletonAnimation>();
  racer.rig = rig;
  racer.startAnimation = "idle";
  racer.sortingOrder = order;
  return racer;
}

// A trigger has no solid surface, so a ball enters the strip and sets off Destroyer instead of
// bouncing back.
void AddEdge(Scene& scene, const std::string& name, Vector2 centre, Vector2 size) {
  GameObject& edge = scene.CreateObject(name);
  edge.transform().SetLocalPosition(centre);
  edge.AddComponent<BoxCollider2D>(size).SetIsTrigger(true);
  edge.AddComponent<Destroyer>();
}

void Build(Scene& scene) {
  Physics2D::SetGravity(scene, {0, 0});  // the board is seen from above
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetLocalPosition({0, 0, -10});
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);

  // Its own sorting layer keeps order 0 here apart from the board's order 0.
  AddPicture(scene, "Background", kBackground, {}, 0).sortingLayer = "Background";
  AddPicture(scene, "Board", kBoard, kBoardCentre, kBoardOrder);

  GameObject& root = scene.CreateObject("DinoRace");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "DinoRace";
  controller.character = Level::Character::Orrin;
  controller.instructionSound = AudioClip::Load("Narrations/en/dino_race_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.throwBall = AudioClip::Load("sound/ball_throw");
  controller.refillSound = AudioClip::Load("sound/pop");
  controller.ballVel = static_cast<float>(Settings::Number("dinorace.ballVel", kDefaultBallVel));
  controller.refillTime = static_cast<float>(Settings::Number("dinorace.refillTime", kDefaultRefill));
  controller.playerMove = static_cast<float>(Settings::Number("dinorace.playerMove", kDefaultPlayerMove));
  controller.velocity = static_cast<float>(Settings::Number("dinorace.rivalVelocity", kDefaultRivalVelocity));
  controller.xWin = kFinishX;

  controller.player = Handle<SkeletonAnimation>(AddRacer(scene, "Sprocket", "sprocket", kPlayerFeet, kPlayerOrder));
  controller.enemyDino = Handle<SkeletonAnimation>(AddRacer(scene, "Rival", "pumble", kRivalFeet, kRivalOrder));

  // The launcher, and the arrow turning on it: its picture runs from the pivot to the right.
  AddPicture(scene, "Launcher", kLauncher, kLauncherAt, kLauncherOrder);
  GameObject& arrowObject = scene.CreateObject("Arrow");
  arrowObject.transform().SetLocalPosition(kLauncherAt);
  auto& arrow = arrowObject.AddComponent<Arrow>();
  arrow.maxAngle = static_cast<float>(Settings::Number("dinorace.maxAngle", kDefaultMaxAngle));
  arrow.velocity = static_cast<float>(Settings::Number("dinorace.swingSpeed", kDefaultSwing));
  // Shifted right by half its length, 0.97, so that the tail sits on the pivot and the arrow
  // swings round the launcher, not round its own middle.
  AddPicture(scene, "Picture", kArrow, {kArrowLength / 2, 0, 0}, kArrowOrder, &arrowObject.transform());
  controller.arrow = Handle<Arrow>(arrow);

  // The ball template: copies roll from the launcher.
  auto& ballPicture = AddPicture(scene, "Ball", kBall, kLauncherAt, kBallOrder);
  GameObject& ball = ballPicture.gameObject();
  ball.tag = "Ball";
  auto& body = ball.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetLinearDamping(0.1f);
  // At the default 7 units a second a ball covers about 0.12 units in a sixtieth of a second;
  // continuous collision keeps it from jumping past a solid collider in a longer step.
  body.SetContinuousCollision(true);
  auto& shape = ball.AddComponent<CircleCollider2D>(kBallRadius);
  shape.SetBounciness(0.7f);
  shape.SetFriction(0);
  // Switched off once set up, so the template itself neither shows nor collides; it is there to be
  // copied.
  ball.SetActive(false);
  controller.ball = Handle<GameObject>(ball);

  AddPicture(scene, "Rack", kRack, kRackAt, kRackOrder);
  GameObject& reserve = scene.CreateObject("Reserve");
  reserve.transform().SetLocalPosition(kRackAt);
  // At least one ball, and no more than the rack has places for. With three, the pictures below
  // sit at -0.55, 0 and 0.55 from the rack's centre.
  const int capacity = Settings::Int("dinorace.reserve", kDefaultReserve, 1, kMostReserve);
  // Picture 0, nearest the launcher, is the next ball to go.
  for (int i = 0; i < capacity; ++i)
    AddPicture(scene, "Ball" + std::to_string(i), kBall,
               {(static_cast<float>(i) - static_cast<float>(capacity - 1) / 2) * kReserveStep, 0.06f, 0}, kReserveOrder,
               &reserve.transform());
  controller.reservedParent = Handle<GameObject>(reserve);

  for (size_t i = 0; i < std::size(kHolePlaces); ++i) {
    const HoleAt& h = kHolePlaces[i];
    auto& picture = AddPicture(scene, "Hole" + std::to_string(i), kHoles[h.points - 1], h.at, kHoleOrder);
    picture.transform().SetLocalScale(kHoleScale);
    GameObject& hole = picture.gameObject();
    // The hole's scale also shrinks its collider, so the radius is divided by it first: 0.32 / 0.8
    // = 0.4 locally, 0.32 in the world. With a ball of radius 0.18 the two touch once their
    // centres are 0.5 apart.
    hole.AddComponent<CircleCollider2D>(kHoleRadius / kHoleScale).SetIsTrigger(true);
    auto& hall = hole.AddComponent<Halls>();
    hall.points = h.points;
    // The slide takes 0.3 s and the shrinking half of that, so the points arrive about 0.45 s
    // after the ball drops in.
    hall.animTime = static_cast<float>(kDefaultHoleTime);
  }

  auto& bumperPicture = AddPicture(scene, "Bumper", kBumper, kBumperAt, kBumperOrder);
  GameObject& bumper = bumperPicture.gameObject();
  // Kinematic, so balls bounce off without pushing it. ObstacleMove finds this body and moves it
  // through the physics; without one it would set the transform directly.
  bumper.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  bumper.AddComponent<CircleCollider2D>(kBumperRadius).SetBounciness(0.9f);
  auto& move = bumper.AddComponent<ObstacleMove>();
  move.range = kBumperRange;
  move.velocity = static_cast<float>(Settings::Number("dinorace.bumperSpeed", kDefaultBumperSpeed));

  // Stray balls leave the board through its edges.
  const Vector2 c(kBoardCentre), half = kBoardInside * 0.5f;
  // Each strip lies just outside the felt with its inner side on the border: the top one is
  // centred at y -0.3 and covers -0.6 to 0. Top and bottom run one strip's width past both ends,
  // 10.4 in all, to close the corners.
  AddEdge(scene, "EdgeTop", c + Vector2{0, half.y + kEdge / 2}, {kBoardInside.x + 2 * kEdge, kEdge});
  AddEdge(scene, "EdgeBottom", c - Vector2{0, half.y + kEdge / 2}, {kBoardInside.x + 2 * kEdge, kEdge});
  AddEdge(scene, "EdgeLeft", c - Vector2{half.x + kEdge / 2, 0}, {kEdge, kBoardInside.y});
  AddEdge(scene, "EdgeRight", c + Vector2{half.x + kEdge / 2, 0}, {kEdge, kBoardInside.y});

  controller.countDown = Handle<CountDown>(Lumora::CountDownBuilder::Add(scene));
  Hand& hand = Lumora::HandBuilder::Add(scene);
  // In design pixels, y downwards: 150 left of and 200 below the middle (667, 375), which at 100
  // pixels a unit is world (-1.5, -2), level with the launcher.
  hand.Pos(Vector3{667 - 150, 375 + 200, 0});  // over the board, in front of the arrow
  controller.hand = Handle<Hand>(hand);
}

}  // namespace

void RegisterScene() {
  // Build is passed as a function, so registering creates no objects. The list repeats every
  // picture constant above; a picture added to Build belongs here too.
  SceneRegistry::Instance().Register("DinoRace", SceneBuilder{Build, [] {
                                                                std::vector<std::string> assets{
                                                                    kBackground, kBoard,  kBall, kArrow,
                                                                    kLauncher,   kBumper, kRack};
                                                                for (const char* h : kHoles) assets.emplace_back(h);
                                                                for (auto& a : Lumora::CountDownBuilder::Assets())
                                                                  assets.push_back(a);
                                                                for (auto& a : Lumora::HandBuilder::Assets())
                                                                  assets.push_back(a);
                                                                return assets;
                                                              }});
}

}  // namespace DinoRace
