/*
 * Builds the maze game's scene and wires its objects to the controller. Maze pictures are read
 * from a JSON file and parsed, and each good one becomes a switched-off template with wall
 * colliders and start positions in world units. Build then makes the spring's anchor, the hero
 * hanging on it, the glimmets and the box, and gives the controller handles to them. RegisterScene
 * hands Build to the scene registry along with the list of pictures it needs.
 */
#include "game/games/action/MazeCatch/Scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Json.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/LineRenderer.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"
#include "game/games/action/MazeCatch/Controller.h"
#include "game/games/action/MazeCatch/LevelCreator.h"
#include "game/games/action/MazeCatch/MazeGrumble.h"
#include "game/games/action/MazeCatch/MazeLayout.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/ProgressBarBuilder.h"

using namespace engine;

namespace MazeCatch {
namespace {

const char* const kMazes = "data/mazecatch/mazes.json";
const char* const kBackground = "art/games/mazecatch/background.svg";
const char* const kBoard = "art/games/mazecatch/board.svg";
const char* const kBox = "art/games/mazecatch/box.svg";
// Build makes one glimmet for each picture here, while a maze may mark up to three starts, so a
// shorter list would leave starts without a glimmet.
const char* const kGlimmets[] = {"art/games/mazecatch/glimmet_lavender.svg", "art/games/mazecatch/glimmet_pink.svg",
                                 "art/games/mazecatch/glimmet_teal.svg"};

// Layout in world units (100 design pixels each). The maze lies under the
// progress bar, inside the 4:3 middle; the box waits top right.
const Vector2 kMazeCentre{0, -1.2f};
// With walls 0.26 thick, a corridor is 1.24 wide. The hero, 0.9 across, has 0.34 to spare in it,
// so cell size, wall width and hero radius have to be changed together.
constexpr float kCell = 1.5f;
constexpr float kWallWidth = 0.26f;  // the collider, and the drawn wall with its outline
// Narrower than the ink line beneath it by 0.12, which leaves an outline of 0.06 on each side.
constexpr float kWallFill = 0.14f;
constexpr float kWallShine = 0.04f;
const Vector2 kShineOffset{-0.02f, 0.025f};
const Color kInk = Color::Rgb(0x4B2B4F);
const Color kWallColour = Color::Rgb(0xFF8A3D);  // Tangerine, Orrin's colour
const Color kWallLight = Color::Rgb(0xFFBA85);
const Vector3 kBoxAt{3.95f, 2.45f, 0};

constexpr float kHeroRadius = 0.45f;
constexpr float kHeroScale = 0.34f;  // Orrin's rig, about 1.2 units tall
const Vector3 kHeroPictureOffset{0, -0.6f, 0};
constexpr float kHeroDamping = 3;
constexpr float kGlimmetRadius = 0.36f;
constexpr float kGlimmetPictureScale = 0.74f;  // the 120 px pictures: a body 0.56 units across

// Used both for the wall objects and for the mask the glimmets get; if the two differed, glimmets
// would not find the walls.
constexpr int kWallLayer = 8;

// Tunable from the settings file ("mazecatch.*").
constexpr int kDefaultRounds = 5;
constexpr int kMostRounds = 100;  // more than there will ever be mazes: the controller plays as many as there are
constexpr double kDefaultGlimmetSpeed = 1.0;
constexpr double kDefaultFrequency = 1.0;
constexpr double kDefaultDampingRatio = 0.6;
constexpr double kDefaultMinPull = 0.2;
constexpr double kDefaultMaxPull = 1.2;
constexpr double kDefaultFlight = 1.0;
constexpr double kDefaultBow = -1.0;  // negative: the flight up to the box bows upwards

enum Order {
  kBoardOrder = 0,
  kWallInkOrder = 1,
  kWallFillOrder = 2,
  kWallShineOrder = 3,
  kBoxOrder = 4,
  kGlimmetOrder = 5,
  kHeroOrder = 6
};

// Lattice post (x right, y down from the top-left post) to world.
Vector2 Post(int x, int y, int columns, int rows) {
  // The halves are taken in floating point so that odd counts stay centred as well. For 6 columns
  // and 3 rows, post (0, 0) lies at x = -3 * 1.5 = -4.5 and y = -1.2 + 1.5 * 1.5 = 1.05. Rows
  // count downwards while world y grows upwards, hence the swapped subtraction.
  return {kMazeCentre.x + (static_cast<float>(x) - static_cast<float>(columns) / 2) * kCell,
          kMazeCentre.y + (static_cast<float>(rows) / 2 - static_cast<float>(y)) * kCell};
}

// A cell shares its numbers with the post at its top left, so its centre is half a cell right and
// down from there: cell (0, 0) of a 6 by 3 maze is at (-3.75, 0.3).
Vector2 CellCentre(Cell c, int columns, int rows) {
  return Post(c.column, c.row, columns, rows) + Vector2{kCell / 2, -kCell / 2};
}

// The points are relative to `owner`, not to the world, so the line goes wherever its owner goes.
void AddLine(GameObject& owner, const std::string& name, std::vector<Vector2> points, float width, Color colour,
             int order) {
  GameObject& go = GameObject::Create(name, &owner.transform());
  auto& line = go.AddComponent<LineRenderer>();
  line.useWorldSpace = false;
  line.positions = std::move(points);
  line.roundCaps = true;
  line.SetWidth(width);
  line.startColor = line.endColor = colour;
  line.sortingOrder = order;
}

// One template: its walls as straight runs, each a box collider drawn as a
// thick Tangerine line with its Plum Ink outline and a light streak.
GameObject& AddTemplate(Scene& scene, int index, const MazeLayout& m) {
  GameObject& maze = scene.CreateObject("MazeTemplate" + std::to_string(index));
  for (size_t i = 0; i < m.walls.size(); ++i) {
    const WallRun& w = m.walls[i];
    // These are world positions. They also serve as local ones under the maze object, which is
    // left where it was created.
    const Vector2 a = Post(w.x0, w.y0, m.columns, m.rows), b = Post(w.x1, w.y1, m.columns, m.rows);
    const Vector2 mid = (a + b) * 0.5f;
    GameObject& wall = scene.CreateObject("Wall" + std::to_string(i), &maze.transform());
    wall.layer = kWallLayer;
    wall.transform().SetLocalPosition(mid);
    const Vector2 span = b - a;
    // One part of the span is zero and the other is negative for walls running down, hence the
    // abs. Adding the width to both parts gives the thin side its thickness and carries the long
    // side 0.13 past each post, as far as the ink line's round caps, so that corners close. A wall
    // two cells long becomes a box of 3.26 by 0.26.
    wall.AddComponent<BoxCollider2D>(Vector2{std::abs(span.x) + kWallWidth, std::abs(span.y) + kWallWidth});
    AddLine(wall, "Ink", {a - mid, b - mid}, kWallWidth, kInk, kWallInkOrder);
    AddLine(wall, "Fill", {a - mid, b - mid}, kWallFill, kWallColour, kWallFillOrder);
    // The streak stays inside the fill, short of its round ends.
    const Vector2 along = span.Normalized() * (kWallFill / 2);
    // Each end is drawn in by 0.07, so a wall one cell long gets a streak of 1.36.
    AddLine(wall, "Shine", {a - mid + along + kShineOffset, b - mid - along + kShineOffset}, kWallShine, kWallLight,
            kWallShineOrder);
  }
  auto& creator = maze.AddComponent<LevelCreator>();
  // Start positions are stored in world units, so users of the template need no knowledge of the
  // lattice.
  creator.playerPos = CellCentre(m.hero, m.columns, m.rows);
  for (Cell g : m.glimmets) creator.glimmetsPos.push_back(CellCentre(g, m.columns, m.rows));
  // All templates lie over each other around the same centre, so they start switched off and no
  // two should be active at once.
  maze.SetActive(false);
  return maze;
}

// Returns just the mazes that parse, in file order; a bad one is logged and left out without
// stopping the others.
std::vector<MazeLayout> LoadMazes() {
  std::vector<MazeLayout> mazes;
  const nlohmann::json& doc = Assets::JsonRef(kMazes);
  // Without a usable list the result is empty, and Build goes on to make the scene with no levels.
  if (!doc.is_object() || !doc.contains("mazes") || !doc["mazes"].is_array()) {
    Log::Error(std::string("MazeCatch: no mazes in ") + kMazes);
    return mazes;
  }
  for (const auto& picture : doc["mazes"]) {
    std::vector<std::string> lines;
    // An entry that is not an array leaves `lines` empty and fails the size test in ParseMaze. So
    // does a picture with one line that is not a string: dropping it turns an odd height into an
    // even one.
    if (picture.is_array())
      for (const auto& line : picture)
        if (line.is_string()) lines.push_back(line.get<std::string>());
    std::string error;
    MazeLayout m = ParseMaze(lines, error);
    if (m.columns == 0)
      Log::Error("MazeCatch: maze " + std::to_string(mazes.size()) + " skipped: " + error);
    else
      mazes.push_back(std::move(m));
  }
  return mazes;
}

// `at` is relative to `parent` when one is given. The renderer is returned so that callers can
// still set its layer or scale, or add an animator to its object.
SpriteRenderer& AddPicture(Scene& scene, const std::string& name, const char* picture, Vector3 at, int order,
                           Transform* parent = nullptr) {
  GameObject& go = scene.CreateObject(name, parent);
  go.transform().SetLocalPosition(at);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  sr.sortingOrder = order;
  return sr;
}

void Build(Scene& scene) {
  Physics2D::SetGravity(scene, {0, 0});  // the maze is seen from above
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetLocalPosition({0, 0, -10});
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);

  // Background and board share order 0; the separate sorting layer is what decides between them.
  AddPicture(scene, "Background", kBackground, {}, 0).sortingLayer = "Background";
  AddPicture(scene, "Board", kBoard, kMazeCentre, kBoardOrder);

  GameObject& root = scene.CreateObject("MazeCatch");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "MazeCatch";
  controller.character = Level::Character::Orrin;
  controller.iterations = Settings::Int("mazecatch.iterations", kDefaultRounds, 1, kMostRounds);
  controller.instructionSound = AudioClip::Load("Narrations/en/maze_catch_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.catchSound = AudioClip::Load("sound/glimmet_catch");
  controller.collectSound = AudioClip::Load("sound/pop");
  controller.compySpeed = static_cast<float>(Settings::Number("mazecatch.glimmetSpeed", kDefaultGlimmetSpeed));
  // A square of 0.64 a side, which leaves 0.3 to each wall when centred in a corridor 1.24 wide. A
  // square as wide as the corridor would touch the side walls and make every way look blocked.
  controller.compySize = {2 * kGlimmetRadius - 0.08f, 2 * kGlimmetRadius - 0.08f};  // inside its trigger
  // Holds the wall layer alone, so the hero and other glimmets do not count as obstacles.
  controller.compyLayer = LayerMask::Of(kWallLayer);
  controller.minSpringDistance = static_cast<float>(Settings::Number("mazecatch.spring.minDistance", kDefaultMinPull));
  controller.maxSpringDistance = static_cast<float>(Settings::Number("mazecatch.spring.maxDistance", kDefaultMaxPull));
  controller.compyAnimTime = static_cast<float>(Settings::Number("mazecatch.flightTime", kDefaultFlight));
  controller.offsetY = static_cast<float>(kDefaultBow);
  controller.movingCurve = AnimationCurve::EaseOut();
  controller.accelerar = AnimationCurve::EaseIn();

  const std::vector<MazeLayout> mazes = LoadMazes();
  for (size_t i = 0; i < mazes.size(); ++i)
    controller.levels.emplace_back(AddTemplate(scene, static_cast<int>(i), mazes[i]));

  // Made before the hero because the spring needs this body to connect to. Being kinematic, it is
  // not dragged along by the spring's pull; it stays where it is put.
  GameObject& anchor = scene.CreateObject("SpringAnchor");
  auto& anchorBody = anchor.AddComponent<Rigidbody2D>();
  anchorBody.SetBodyType(RigidbodyType2D::Kinematic);
  controller.springAnchor = Handle<Rigidbody2D>(anchorBody);

  GameObject& hero = scene.CreateObject("Hero");
  hero.tag = "Player";
  auto& body = hero.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  // The picture is a child of this body, so without this a glancing hit on a wall would tip the
  // hero over.
  body.SetFreezeRotation(true);
  body.SetLinearDamping(kHeroDamping);
  // Keeps a hard-pulled hero from passing through a wall, only 0.26 thick, between two physics
  // steps.
  body.SetContinuousCollision(true);
  auto& heroShape = hero.AddComponent<CircleCollider2D>(kHeroRadius);
  // Lets the hero slide along a wall it is pulled against instead of sticking to it.
  heroShape.SetFriction(0);
  auto& spring = hero.AddComponent<SpringJoint2D>();
  // Left on, this would take the rest length from where the two bodies stand. With a fixed length
  // of 0 the spring draws the hero right onto the anchor.
  spring.SetAutoConfigureDistance(false);
  spring.SetDistance(0);
  spring.SetFrequency(static_cast<float>(Settings::Number("mazecatch.spring.frequency", kDefaultFrequency)));
  spring.SetDampingRatio(static_cast<float>(Settings::Number("mazecatch.spring.dampingRatio", kDefaultDampingRatio)));
  spring.SetConnectedBody(&anchorBody);
  spring.SetEnabled(false);  // the hero hangs still until the first touch
  GameObject& heroPicture = scene.CreateObject("HeroPicture", &hero.transform());
  heroPicture.transform().SetLocalPosition(kHeroPictureOffset);
  // The scale is set on the child, so the hero's collider keeps its radius of 0.45.
  heroPicture.transform().SetLocalScale(kHeroScale);
  auto& orrin = heroPicture.AddComponent<SkeletonAnimation>();
  orrin.rig = "orrin";
  orrin.startAnimation = "idle";
  orrin.sortingOrder = kHeroOrder;
  controller.player = Handle<Rigidbody2D>(body);

  for (size_t i = 0; i < std::size(kGlimmets); ++i) {
    GameObject& g = scene.CreateObject("Glimmet" + std::to_string(i));
    g.tag = "Enemy";
    auto& gBody = g.AddComponent<Rigidbody2D>();
    gBody.SetGravityScale(0);
    gBody.SetFreezeRotation(true);
    auto& trigger = g.AddComponent<CircleCollider2D>(kGlimmetRadius);
    // A trigger reports touches but is not stopped by walls or the hero, which is why glimmets
    // need the wall mask to find their way.
    trigger.SetIsTrigger(true);
    // On a child object, so turning or mirroring the picture leaves the body and the trigger as
    // they are.
    auto& picture = AddPicture(scene, "Picture", kGlimmets[i], {}, kGlimmetOrder, &g.transform());
    picture.transform().SetLocalScale(kGlimmetPictureScale);
    picture.gameObject().AddComponent<Animator>().controller = "mazecatch_glimmet";
    auto& grumble = g.AddComponent<MazeGrumble>();
    // The glimmet gets its parts from here, so a part added to it must be wired here as well.
    grumble.body = Handle<Rigidbody2D>(gBody);
    grumble.col = Handle<CircleCollider2D>(trigger);
    grumble.picture = Handle<SpriteRenderer>(picture);
    g.SetActive(false);  // each maze puts them out
    controller.compies.emplace_back(grumble);
  }

  auto& box = AddPicture(scene, "Box", kBox, kBoxAt, kBoxOrder);
  auto& boxAnim = box.gameObject().AddComponent<Animator>();
  boxAnim.controller = "mazecatch_box";
  controller.boxAnim = Handle<Animator>(boxAnim);

  controller.progressBar = Handle<ProgressBar>(Lumora::ProgressBarBuilder::Add(scene));
  controller.hand = Handle<Hand>(Lumora::HandBuilder::Add(scene));
}

}  // namespace

// Nothing is created at this point: the build and the asset list are both passed as functions.
void RegisterScene() {
  SceneRegistry::Instance().Register("MazeCatch",
                                     SceneBuilder{Build, [] {
                                                    // Must name the pictures Build uses, so one added
                                                    // there belongs here too. The maze file and the
                                                    // sounds are not listed; Build asks for them itself.
                                                    std::vector<std::string> assets{kBackground, kBoard, kBox};
                                                    for (const char* g : kGlimmets) assets.emplace_back(g);
                                                    for (auto& a : Lumora::ProgressBarBuilder::Assets())
                                                      assets.push_back(a);
                                                    for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
                                                    return assets;
                                                  }});
}

}  // namespace MazeCatch
