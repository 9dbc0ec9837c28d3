// The engine's second show-case: a ball pit with moving bumpers (its balls
// fall through a hole in the floor and drop in again at the top), a rainbow
// trail behind one ball, Sprocket idling and blinking on two tracks (tap him
// to hear him roar), a star fountain, a round window wandering over a
// picture, a buddy on a spring in a hedge maze, and a TV in the corner that
// films the ball pit.
#include "game/scenes/playground/PlaygroundScene.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/LineRenderer.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteMask.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/playground/BallRecycler.h"
#include "game/scenes/playground/Bumper.h"
#include "game/scenes/playground/Drift.h"
#include "game/scenes/playground/MazeSpring.h"
#include "game/scenes/playground/RainbowTrail.h"
#include "game/scenes/playground/SprocketShow.h"
#include "game/scenes/playground/TvFeed.h"

using namespace engine;

namespace playground {
namespace {

const Color kPlum = Color::Rgb(0x4B2B4F);
const Color kWood = Color::Rgb(0x8E5A3E);
const Color kHedge = Color::Rgb(0x6CC644);
const Color kSky = Color::Rgb(0x86D4F5);

// The length of this list also sets the number of balls in the pit, and Assets adds every entry,
// so a new picture needs no other change.
const char* const kBallPictures[] = {"art/playground/ball_red.svg",  "art/playground/ball_yellow.svg",
                                     "art/playground/ball_blue.svg", "art/playground/ball_green.svg",
                                     "art/playground/ball_pink.svg", "art/playground/ball_teal.svg"};

// The position is relative to the parent if there is one, which is how the window's rim can sit at
// (0, 0) and still follow the window.
SpriteRenderer& AddSprite(Scene& scene, const std::string& name, const std::string& picture, Vector2 position,
                          SortingLayer layer = "Default", int order = 0, Transform* parent = nullptr) {
  GameObject& go = scene.CreateObject(name, parent);
  go.transform().SetLocalPosition(position);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  sr.sortingLayer = layer;
  sr.sortingOrder = order;
  return sr;
}

// A thick line with a Plum Ink outline: the outline line first, the colour
// line over it along the same points.
void AddOutlinedLine(GameObject& owner, const std::vector<Vector2>& points, float width, Color color,
                     SortingLayer layer, int order, bool loop = false) {
  auto& ink = owner.AddComponent<LineRenderer>();
  // The colour line gets a child object of its own. GetComponentsInChildren on the owner therefore
  // finds both lines, which the maze walls rely on.
  GameObject& fillObject = GameObject::Create(owner.name + "Fill", &owner.transform());
  auto& fill = fillObject.AddComponent<LineRenderer>();
  for (LineRenderer* line : {&ink, &fill}) {
    line->positions = points;
    line->loop = loop;
    line->roundCaps = true;
    line->sortingLayer = layer;
  }
  // The extra 0.1 shows as 0.05 of ink on each side. A pit wall of 0.14 has an outline line of
  // 0.24.
  ink.SetWidth(width + 0.1f);
  ink.startColor = ink.endColor = kPlum;
  ink.sortingOrder = order;
  fill.SetWidth(width);
  fill.startColor = fill.endColor = color;
  // Takes the next order as well, so a caller's order stands for two layers: order for the ink and
  // order + 1 for the colour.
  fill.sortingOrder = order + 1;
}

void BuildBallPit(Scene& scene) {
  AddSprite(scene, "PitGlass", "art/playground/pit_glass.svg", {-4.4f, -0.15f}, "Default", 0);
  // Two walls that slope into the floor, leaving a hole in the middle.
  const std::vector<std::vector<Vector2>> walls = {{{-6.35f, 3.0f}, {-6.35f, -2.7f}, {-4.8f, -3.3f}},
                                                   {{-4.0f, -3.3f}, {-2.45f, -2.7f}, {-2.45f, 3.0f}}};
  for (size_t i = 0; i < walls.size(); ++i) {
    GameObject& wall = scene.CreateObject("PitWall" + std::to_string(i));
    // The wall object stays at the world's origin, so the same points serve the collider and the
    // drawn line.
    wall.AddComponent<EdgeCollider2D>(walls[i]).SetFriction(0.2f);
    AddOutlinedLine(wall, walls[i], 0.14f, kWood, "Default", 1);
  }

  struct BumperPath {
    Vector2 from, to;
    float period;
  };
  // The bumpers start at opposite sides. With periods of 4.0 and 3.2 seconds they drift out of
  // step and return to the same pattern every 16 seconds.
  const BumperPath bumpers[] = {{{-5.5f, 0.9f}, {-3.3f, 0.9f}, 4.0f}, {{-3.3f, -1.1f}, {-5.5f, -1.1f}, 3.2f}};
  for (size_t i = 0; i < std::size(bumpers); ++i) {
    auto& sr =
        AddSprite(scene, "Bumper" + std::to_string(i), "art/playground/bumper.svg", bumpers[i].from, "Default", 3);
    GameObject& go = sr.gameObject();
    auto& body = go.AddComponent<Rigidbody2D>();
    // Kinematic, so gravity and hits from the balls don't move the paddle; Bumper alone sets its
    // position.
    body.SetBodyType(RigidbodyType2D::Kinematic);
    go.AddComponent<BoxCollider2D>(Vector2{1.44f, 0.32f}).SetBounciness(0.6f);
    auto& move = go.AddComponent<Bumper>();
    move.from = bumpers[i].from;
    move.to = bumpers[i].to;
    move.period = bumpers[i].period;
  }

  for (int i = 0; i < static_cast<int>(std::size(kBallPictures)); ++i) {
    // Starts 0.62 apart, more than the 0.55 width of a ball, so none overlap. The last begins at x
    // -2.8, still inside the right wall at -2.45, and the heights cycle through 2.2, 2.5 and 2.8.
    Vector2 at{-5.9f + 0.62f * static_cast<float>(i), 2.2f + 0.3f * static_cast<float>(i % 3)};
    auto& sr = AddSprite(scene, "Ball" + std::to_string(i), kBallPictures[i], at, "Default", 4);
    GameObject& go = sr.gameObject();
    auto& body = go.AddComponent<Rigidbody2D>();
    // Even balls set off to the right and odd ones to the left, so they run into each other early
    // on.
    body.SetVelocity({i % 2 == 0 ? 1.2f : -1.2f, 0});
    body.SetAngularDamping(0.5f);
    auto& circle = go.AddComponent<CircleCollider2D>(0.275f);
    circle.SetBounciness(0.8f);
    circle.SetFriction(0.1f);
    // Works with its default limits, which match this pit: a drop between x -6 and -2.8 lies
    // between the walls. Moving the pit means setting them here.
    go.AddComponent<BallRecycler>();
  }

  GameObject& trail = scene.CreateObject("RainbowTrail");
  auto& rainbow = trail.AddComponent<RainbowTrail>();
  // Looks the ball up by name, so this has to come after the loop that creates it. Order 3 keeps
  // the trail behind the balls, which are at 4.
  rainbow.target = scene.Find("Ball0");
  rainbow.sortingOrder = 3;
}

void BuildSprocket(Scene& scene) {
  GameObject& stars = scene.CreateObject("RoarStars");
  auto& burst = stars.AddComponent<ParticleSystem>();
  burst.sprite = Sprite("art/frame/star_particle.svg");
  burst.rateOverTime = 0;  // stars come only from roars
  burst.shape = ParticleSettings::Shape::Circle;
  burst.radius = 0.3f;
  burst.startLifetime = {0.8f, 1.3f};
  burst.startSpeed = {2.5f, 4.5f};
  burst.startSize = {0.3f, 0.5f};
  burst.rotationSpeed = {-180, 180};
  burst.gravityModifier = 0.5f;
  burst.simulationSpace = ParticleSettings::SimulationSpace::World;
  burst.sizeOverLifetime = ParticleCurve::Linear(1, 0.4f);
  // Stars stay solid for the first 70% of their life and then fade out, so one that lives a second
  // begins to fade at 0.7.
  burst.colorOverLifetime = {{{0, Color::White()}, {0.7f, Color::White()}, {1, Color{1, 1, 1, 0}}}};
  burst.sortingLayer = "Foreground";

  // The named object is his tap area, centred on his body and well over a
  // finger's size; the rig hangs below it with its origin at his feet.
  GameObject& go = scene.CreateObject("Sprocket");
  go.transform().SetLocalPosition({-0.55f, -2.2f});
  // A trigger takes taps without pushing physics bodies away.
  go.AddComponent<BoxCollider2D>(Vector2{2.0f, 2.6f}).SetIsTrigger(true);
  GameObject& rigObject = scene.CreateObject("SprocketRig", &go.transform());
  // 1.3 is half the height of the tap box, so the feet stand on its lower edge, at world y -3.5.
  // Change the two together.
  rigObject.transform().SetLocalPosition({0, -1.3f});
  rigObject.transform().SetLocalScale(0.78f);
  auto& rig = rigObject.AddComponent<SkeletonAnimation>();
  rig.rig = "sprocket";
  rig.sortingOrder = 5;
  auto& show = go.AddComponent<SprocketShow>();
  // The show drives this rig and the burst made above, so both must exist before it is wired up.
  show.rig = rig;
  show.roarBurst = burst;

  GameObject& fountain = scene.CreateObject("Fountain");
  fountain.transform().SetLocalPosition({1.45f, -3.3f});
  auto& jets = fountain.AddComponent<ParticleSystem>();
  jets.sprite = Sprite("art/frame/star_particle.svg");
  // At 18 stars a second, each living 1.2 to 1.6 seconds, about 25 are in the air at once.
  jets.rateOverTime = 18;
  jets.shape = ParticleSettings::Shape::Cone;
  jets.radius = 0.15f;
  jets.angle = 9;
  jets.startLifetime = {1.2f, 1.6f};
  jets.startSpeed = {6.0f, 7.0f};
  jets.startSize = {0.22f, 0.38f};
  jets.rotationSpeed = {-120, 120};
  jets.gravityModifier = 0.6f;
  jets.simulationSpace = ParticleSettings::SimulationSpace::World;
  jets.startColor = {Color::White(), Color::Rgb(0xFFE07A)};
  // The fade begins at 75% of a star's life, so stars disappear softly instead of popping out at
  // full brightness.
  jets.colorOverLifetime = {{{0, Color::White()}, {0.75f, Color::White()}, {1, Color{1, 1, 1, 0}}}};
  jets.sortingOrder = 6;
}

void BuildWindow(Scene& scene) {
  const Vector2 centre{0, 1.35f};
  AddSprite(scene, "PictureCard", "art/demo/panel.svg", centre, "Default", 0)
      .gameObject()
      .transform()
      .SetLocalScale(0.55f);
  // Two copies of one picture lie exactly on top of each other. The mask shows the faded copy
  // outside the window and the full-colour one inside, so they can share order 1 without covering
  // each other.
  auto& dim = AddSprite(scene, "PictureOutside", "art/heroes/nutmeg.svg", centre, "Default", 1);
  dim.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  dim.color = {0.62f, 0.56f, 0.7f, 0.45f};
  auto& bright = AddSprite(scene, "PictureInside", "art/heroes/nutmeg.svg", centre, "Default", 1);
  bright.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  // Both copies need the same scale, or the picture would break at the window's edge.
  for (SpriteRenderer* sr : {&dim, &bright}) sr->gameObject().transform().SetLocalScale(0.68f);

  GameObject& window = scene.CreateObject("Window");
  window.transform().SetLocalPosition(centre);
  window.AddComponent<SpriteMask>().sprite = Sprite("art/playground/window_disc.svg");
  auto& drift = window.AddComponent<Drift>();
  drift.centre = centre;
  // Around the centre (0, 1.35) this keeps the window's middle between x -0.7 and 0.7 and between
  // y 1.05 and 1.65.
  drift.reach = {0.7f, 0.3f};
  // A child of the window, so the rim travels with the mask without any code of its own.
  AddSprite(scene, "WindowRim", "art/playground/window_rim.svg", {0, 0}, "Default", 2, &window.transform());
}

void BuildMaze(Scene& scene) {
  const float left = 2.55f, right = 6.4f, top = 0.5f, bottom = -3.4f;
  // The first corner is repeated at the end because an edge collider doesn't close itself. Without
  // it the left side would be open.
  const std::vector<Vector2> frame = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  // The frame is also the maze's touch pad, drawn in front so it takes the
  // touches over anything inside.
  AddSprite(scene, "MazeBoard", "art/playground/maze_board.svg", {(left + right) / 2, (top + bottom) / 2}, "Default",
            0);
  GameObject& maze = scene.CreateObject("Maze");
  maze.AddComponent<EdgeCollider2D>(frame);
  // Drops the repeated corner, since loop already joins the last point to the first.
  AddOutlinedLine(maze, {frame.begin(), frame.end() - 1}, 0.2f, kHedge, "Foreground", 0, true);
  auto& pad = maze.AddComponent<BoxCollider2D>(Vector2{right - left, top - bottom});
  // The maze object stays at the origin because its frame uses world points, so the pad is shifted
  // to the middle, (4.475, -1.45).
  pad.SetOffset({(left + right) / 2, (top + bottom) / 2});
  // A solid box here would push the buddy out of the maze, as it lives inside the pad.
  pad.SetIsTrigger(true);

  struct Wall {
    Vector2 from, to;
  };
  // One wall rises from the floor and the other hangs from the top, each leaving a gap of 1.1, so
  // the corridor winds up, down and up again. The colliders reach 0.15 past the ends, which still
  // leaves 0.95 for a buddy 0.72 across.
  const Wall walls[] = {{{3.83f, bottom}, {3.83f, -0.6f}}, {{5.12f, top}, {5.12f, -2.3f}}};
  for (size_t i = 0; i < std::size(walls); ++i) {
    GameObject& wall = scene.CreateObject("MazeWall" + std::to_string(i));
    Vector2 mid = (walls[i].from + walls[i].to) * 0.5f;
    wall.transform().SetLocalPosition(mid);
    Vector2 span = walls[i].to - walls[i].from;
    // The added 0.3 gives an upright wall its thickness, as its span in x is 0. It equals the
    // drawn width with its ink, 0.2 + 0.1, so the buddy stops where the hedge appears to be.
    wall.AddComponent<BoxCollider2D>(Vector2{std::abs(span.x) + 0.3f, std::abs(span.y) + 0.3f});
    AddOutlinedLine(wall, {walls[i].from - mid, walls[i].to - mid}, 0.2f, kHedge, "Default", 6);
    // The points are relative to the wall's middle, so read as world points they would draw the
    // hedge around the origin. This covers both the ink and the colour line.
    for (auto* line : wall.GetComponentsInChildren<LineRenderer>()) line->useWorldSpace = false;
  }

  // Shared by the buddy, the spring's anchor, the marker and the first path point, so the spring
  // begins slack and nothing jumps at the start.
  const Vector2 start{3.19f, -2.8f};
  auto& buddySprite = AddSprite(scene, "Buddy", "art/playground/buddy.svg", start, "Default", 5);
  GameObject& buddy = buddySprite.gameObject();
  auto& body = buddy.AddComponent<Rigidbody2D>();
  // Only the spring should pull the buddy; with gravity it would hang below the target.
  body.SetGravityScale(0);
  body.SetLinearDamping(1.5f);
  body.SetAngularDamping(2);
  buddy.AddComponent<CircleCollider2D>(0.36f).SetBounciness(0.3f);
  auto& spring = buddy.AddComponent<SpringJoint2D>();
  // Turned off before the distance is set, so the joint doesn't work out a length of its own and
  // the buddy is drawn right up to the target.
  spring.SetAutoConfigureDistance(false);
  spring.SetDistance(0);
  // Slow and lightly damped: with a ratio below 1 the buddy swings past the target a few times
  // before it settles.
  spring.SetFrequency(0.9f);
  spring.SetDampingRatio(0.35f);
  spring.SetConnectedAnchor(start);

  GameObject& springLine = scene.CreateObject("SpringLine");
  auto& line = springLine.AddComponent<LineRenderer>();
  line.SetWidth(0.07f);
  line.startColor = line.endColor = kPlum;
  line.roundCaps = true;
  // Below the buddy at 5, so the line seems to come from behind it, and below the hedges, which
  // start at 6.
  line.sortingOrder = 4;
  auto& marker = AddSprite(scene, "SpringTarget", "art/frame/sparkle.svg", start, "Default", 7);

  // Sits on the same object as the pad, so touches on the pad reach it.
  auto& pull = maze.AddComponent<MazeSpring>();
  pull.spring = spring;
  pull.line = line;
  pull.marker = marker.gameObject();
  // Follows the middle of each corridor: up the left one, over the first wall at y 0, down the
  // middle, under the second wall at y -2.85 and up the right. Legs are walked in a straight line
  // with no check for walls, so each must stay clear of them.
  pull.path = {start, {3.19f, 0.0f}, {4.47f, 0.0f}, {4.47f, -2.85f}, {5.76f, -2.85f}, {5.76f, -0.1f}};
}

void BuildUi(Scene& scene, Camera& tvCamera) {
  GameObject& ui = scene.CreateObject("Canvas");
  ui.AddComponent<Canvas>();

  GameObject& titleObject = GameObject::Create("Title", &ui.transform());
  titleObject.AddComponent<RectTransform>().Place({0.5f, 0}, {0, 14}, {560, 84});
  // The pivot lies on the top edge, so the 14 above is the gap between the screen's top and the
  // title.
  titleObject.GetComponent<RectTransform>()->pivot = {0.5f, 0};
  auto& title = titleObject.AddComponent<Text>("Playground");
  title.fontSize = 60;
  title.color = Color::White();
  title.outlineColor = kPlum;
  title.outlineWidth = 4;
  title.alignment = TextAlign::Center;
  title.verticalAlignment = VerticalAlign::Middle;

  GameObject& tv = GameObject::Create("Tv", &ui.transform());
  tv.AddComponent<RectTransform>().Place({1, 0}, {-24, 18}, {300, 262});
  tv.GetComponent<RectTransform>()->pivot = {1, 0};
  tv.AddComponent<Image>(Sprite("art/playground/tv.svg"));
  // Placed from the set's top-left corner, 30 across and 54 down, so it moves with the TV if that
  // is shifted. As a child it belongs to the picture frame, not to the canvas directly.
  GameObject& screenObject = GameObject::Create("TvScreen", &tv.transform());
  screenObject.AddComponent<RectTransform>().Place({0, 0}, {30, 54}, {240, 170});
  screenObject.GetComponent<RectTransform>()->pivot = {0, 0};
  auto& screen = screenObject.AddComponent<Image>();
  // The feed has the same 240 x 170 size as the screen's rectangle, so the film isn't stretched.
  // If one changes, the other must too.
  tv.AddComponent<TvFeed>(240, 170).Connect(tvCamera, screen);
}

void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = kSky;

  // The TV's camera films the middle of the ball pit.
  GameObject& tvCam = scene.CreateObject("TvCamera");
  // With a half height of 2.0 the view runs from y -2.4 to 1.6, which takes in both bumpers, at
  // 0.9 and -1.1.
  tvCam.transform().SetLocalPosition({-4.4f, -0.4f});
  auto& tvCamera = tvCam.AddComponent<Camera>();
  tvCamera.orthographicSize = 2.0f;
  tvCamera.backgroundColor = Color::Rgb(0xC2EBFB);

  AddSprite(scene, "Background", "art/demo/background.svg", {0, 0}, "Background");
  BuildBallPit(scene);
  BuildSprocket(scene);
  BuildWindow(scene);
  BuildMaze(scene);
  // Needs the TV's camera, which is why that is made first and passed in.
  BuildUi(scene, tvCamera);
}

// Covers the pictures named by the build functions above, including those shared with the demo,
// the heroes and the frame art. A sprite added to one of them belongs here too.
std::vector<std::string> Assets() {
  std::vector<std::string> names = {"art/demo/background.svg",       "art/demo/panel.svg",
                                    "art/heroes/nutmeg.svg",         "art/frame/star_particle.svg",
                                    "art/frame/sparkle.svg",         "art/playground/bumper.svg",
                                    "art/playground/buddy.svg",      "art/playground/window_disc.svg",
                                    "art/playground/window_rim.svg", "art/playground/tv.svg",
                                    "art/playground/pit_glass.svg",  "art/playground/maze_board.svg"};
  // Added from the same array that creates the balls, so the two can't get out of step.
  for (const char* ball : kBallPictures) names.emplace_back(ball);
  return names;
}

}  // namespace

// Build and Assets are private to this file, so this call is the only way the engine gets hold of
// them.
void RegisterPlaygroundScene() { SceneRegistry::Instance().Register(kPlaygroundScene, SceneBuilder{Build, Assets}); }

}  // namespace playground
