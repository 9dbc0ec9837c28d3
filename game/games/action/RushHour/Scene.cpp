/*
 * Builds the whole scene of the game from the layout book and registers it with the list of
 * pictures it needs. Build reads the book, sets up the camera, background and controller, then the
 * board with its rim, the prepared layouts, the lesson for the hand, and the figures. Every place
 * on the board goes through the Board helper, so vehicles, rim, exit, snap points and lesson share
 * one grid. The controller is filled along the way with handles to the objects and with the
 * board's measures, which the vehicles read when they are dragged.
 */
#include "game/games/action/RushHour/Scene.h"

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"
#include "game/games/action/RushHour/Controller.h"
#include "game/games/action/RushHour/Exit.h"
#include "game/games/action/RushHour/LayoutBook.h"
#include "game/games/action/RushHour/RushHourDrag.h"
#include "game/games/action/RushHour/Solver.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/ProgressBarBuilder.h"

using namespace engine;

namespace RushHour {
namespace {

const char* const kBackground = "art/games/rushhour/background.svg";
const char* const kTray = "art/games/rushhour/board.svg";
const char* const kTrayGlow = "art/games/rushhour/board_glow.svg";
const char* const kHeroCar = "art/games/rushhour/car_hero.svg";
// The vehicles in the way take their colour from their letter.
const char* const kColours[] = {"blue", "yellow", "teal", "pink", "lavender"};

// Layout in world units (100 design pixels each). The board, 6 x 5 cells,
// stands right of the middle, under the progress bar's height so the bar
// never covers it at 4:3; the exit opens on its right edge onto the road of
// the background. Orrin watches from the left, Sprocket waits at the exit.
const Vector3 kBoardAt{1.0f, -1.18f, 0};
constexpr float kCell = 0.92f;
constexpr float kGap = 0.04f;        // between the shapes of neighbouring vehicles: they never rub
constexpr float kRimDepth = 1.0f;    // the rim's colliders, outside the board
constexpr float kLaneLength = 2.6f;  // the exit lane past the board's edge
constexpr float kExitReach = 0.35f;  // how far past the edge the car's nose meets the exit
const Vector3 kOrrinFeet{-3.45f, -3.55f, 0};
constexpr float kOrrinScale = 0.62f;
const Vector3 kSprocketOnExit{-0.7f, 0.56f, 0};  // from the exit's centre: on the grass above the road
constexpr float kSprocketScale = 0.34f;

constexpr int kDefaultIterations = 5;
constexpr float kDefaultCarSpeed = 0.15f;

enum Order { kTrayOrder = 1, kGlowOrder = 2, kVehicleOrder = 5, kFigureOrder = 7 };

// The letter picks the colour in turn: 'A' is blue, 'C' teal, and 'F' (5 % 5 = 0) blue again. The
// cast to unsigned char keeps the index from going negative for characters that sort before 'A'.
std::string PictureOf(const Vehicle& v) {
  if (v.hero) return kHeroCar;
  const std::string kind = v.length == 3 ? "truck" : "car";
  const std::string colour = kColours[static_cast<unsigned char>(v.id - 'A') % std::size(kColours)];
  return "art/games/rushhour/" + kind + "_" + colour + (v.alongX ? "" : "_vertical") + ".svg";
}

// Lists every name PictureOf can return: the hero's car plus 2 kinds x 5 colours x 2 directions,
// 21 in all. A new colour is picked up by itself, but a new kind or ending must be added in both
// functions.
std::vector<std::string> VehiclePictures() {
  std::vector<std::string> pictures{kHeroCar};
  for (const char* kind : {"car", "truck"})
    for (const char* colour : kColours)
      for (const char* turn : {"", "_vertical"})
        pictures.push_back(std::string("art/games/rushhour/") + kind + "_" + colour + turn + ".svg");
  return pictures;
}

// The grid's geometry in the board's own coordinates, with the origin at the middle of the board
// and y pointing up, while rows count downwards.
struct Board {
  int columns, rows, exitRow;
  // Board-local centre of a cell (row 0 at the top).
  Vector3 Cell(float column, float row) const {
    // On a 6 x 5 board, column 0, row 0 lies at (-2.5 x 0.92, 2 x 0.92) = (-2.3, 1.84). Fractions
    // are allowed: column 0.5 is the line between the first two cells.
    return {(column - (static_cast<float>(columns) - 1) / 2) * kCell,
            ((static_cast<float>(rows) - 1) / 2 - row) * kCell, 0};
  }
  Vector3 Centre(const Vehicle& v) const {
    // Half the distance between the first and the last cell: a two-cell vehicle along x at column
    // 1 is centred on column 1.5, a three-cell one on column 2.
    const float along = static_cast<float>(v.length - 1) / 2;
    return Cell(static_cast<float>(v.column) + (v.alongX ? along : 0),
                static_cast<float>(v.row) + (v.alongX ? 0 : along));
  }
  float halfWidth() const { return static_cast<float>(columns) * kCell / 2; }
  float halfHeight() const { return static_cast<float>(rows) * kCell / 2; }
};

// Names a vehicle both when it is created and in the lesson, so the two must keep using this
// function to match. A letter stands for one vehicle per layout, so names do not clash within it.
std::string NameOf(const Vehicle& v) { return v.hero ? "HeroCar" : std::string("Car") + v.id; }

void AddWall(Scene& scene, GameObject& board, const std::string& name, Vector3 at, Vector2 size) {
  GameObject& wall = scene.CreateObject(name, &board.transform());
  wall.transform().SetLocalPosition(at);
  // Without friction a vehicle pressed against the rim still slides along it.
  wall.AddComponent<BoxCollider2D>(size).SetFriction(0);
}

// The rim: the board's four sides, the right one open at the exit row onto a
// short lane that ends in a stop.
void AddRim(Scene& scene, GameObject& board, const Board& b) {
  const float w = b.halfWidth(), h = b.halfHeight(), d = kRimDepth;
  const float exitY = b.Cell(0, static_cast<float>(b.exitRow)).y;
  // The opening is exactly one cell high: with 5 rows and the exit in row 2, exitY is 0 and the
  // gap runs from -0.46 to 0.46.
  const float gapTop = exitY + kCell / 2, gapBottom = exitY - kCell / 2;
  // The left side reaches past the board by the rim's depth at both ends, as the top and bottom
  // do, so the corners are closed.
  AddWall(scene, board, "RimLeft", {-w - d / 2, 0, 0}, {d, 2 * (h + d)});
  AddWall(scene, board, "RimTop", {0, h + d / 2, 0}, {2 * (w + d), d});
  AddWall(scene, board, "RimBottom", {0, -h - d / 2, 0}, {2 * (w + d), d});
  const float top = h + d, bottom = -h - d;
  // The right side is two pieces, each centred between the gap and the rim's outer edge. With 5
  // rows, the top is 2.3 + 1 = 3.3, so the upper piece is 2.84 high and centred at 1.88.
  AddWall(scene, board, "RimRightTop", {w + d / 2, (gapTop + top) / 2, 0}, {d, top - gapTop});
  AddWall(scene, board, "RimRightBottom", {w + d / 2, (gapBottom + bottom) / 2, 0}, {d, gapBottom - bottom});
  AddWall(scene, board, "LaneTop", {w + kLaneLength / 2, gapTop + d / 2, 0}, {kLaneLength, d});
  AddWall(scene, board, "LaneBottom", {w + kLaneLength / 2, gapBottom - d / 2, 0}, {kLaneLength, d});
  // The stop is as high as the lane and both its walls together, 0.92 + 2 = 2.92, and so closes
  // the lane's whole end.
  AddWall(scene, board, "LaneEnd", {w + kLaneLength + d / 2, exitY, 0}, {d, kCell + 2 * d});
}

// Builds one vehicle at rest, with its picture, body, collider and drag component. The free axis
// of the body, the shape of the collider and canX all follow from alongX and must agree, or the
// drag would pull along an axis the body is not free to move on.
GameObject& AddVehicle(Scene& scene, GameObject& layout, const Board& b, const Vehicle& v) {
  GameObject& car = scene.CreateObject(NameOf(v), &layout.transform());
  if (v.hero) car.tag = RushHourDrag::kHeroTag;
  car.transform().SetLocalPosition(b.Centre(v));
  auto& picture = car.AddComponent<SpriteRenderer>();
  picture.sprite = Sprite(PictureOf(v));
  picture.sortingOrder = kVehicleOrder;
  auto& body = car.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  body.SetGravityScale(0);
  body.SetContinuousCollision(true);
  body.SetSleepingAllowed(false);
  // Only the vehicle's own axis stays free, so a bump from another one can neither turn it nor
  // push it out of its row or column.
  body.SetConstraints(RigidbodyConstraints2D::FreezeRotation |
                      (v.alongX ? RigidbodyConstraints2D::FreezePositionY : RigidbodyConstraints2D::FreezePositionX));
  // The collider is a little smaller than the cells it stands for: two cells give 1.84 - 0.04 =
  // 1.80 by 0.88. Vehicles in neighbouring cells thus keep 0.04 between them.
  const float along = static_cast<float>(v.length) * kCell - kGap, across = kCell - kGap;
  car.AddComponent<BoxCollider2D>(v.alongX ? Vector2{along, across} : Vector2{across, along}).SetFriction(0);
  auto& drag = car.AddComponent<RushHourDrag>();
  drag.canX = v.alongX;
  drag.cell = kCell;
  // This is half of the full cells, without the gap taken off, because Fits compares the ends with
  // the board's lines. Taking it from the collider would put them 0.02 off, more than the slack
  // Fits allows.
  drag.halfLength = static_cast<float>(v.length) * kCell / 2;
  return car;
}

void AddExit(Scene& scene, GameObject& layout, const Board& b) {
  GameObject& exit = scene.CreateObject("Exit", &layout.transform());
  const float exitY = b.Cell(0, static_cast<float>(b.exitRow)).y;
  // On a board 6 cells wide, the area runs from 2.76 + 0.35 = 3.11 to 2.76 + 2.6 = 5.36, so it is
  // 2.25 wide and centred at 4.235. It starts past the edge, so a car still inside the board does
  // not touch it.
  const float reachFrom = b.halfWidth() + kExitReach, reachTo = b.halfWidth() + kLaneLength;
  exit.transform().SetLocalPosition({(reachFrom + reachTo) / 2, exitY, 0});
  // At 0.6 of a cell the area is lower than the lane, which keeps it clear of the lane's walls.
  auto& area = exit.AddComponent<BoxCollider2D>(Vector2{reachTo - reachFrom, kCell * 0.6f});
  // As a trigger it reports the contact without stopping the car.
  area.SetIsTrigger(true);
  auto& component = exit.AddComponent<Exit>();

  // The figure is a child of the exit, so it is copied and removed along with the layout.
  GameObject& sprocket = scene.CreateObject("Sprocket", &exit.transform());
  sprocket.transform().SetLocalPosition(kSprocketOnExit);
  sprocket.transform().SetLocalScale(kSprocketScale);
  auto& rig = sprocket.AddComponent<SkeletonAnimation>();
  rig.rig = "sprocket";
  rig.startAnimation = "idle";
  rig.sortingOrder = kFigureOrder;
  component.character = Handle<SkeletonAnimation>(rig);
}

// A layout as a prepared object: its vehicles and its exit, kept inactive
// under `holder` until the controller puts a copy on the board.
Handle<GameObject> AddLayout(Scene& scene, GameObject& holder, const Board& b, const Layout& layout) {
  GameObject& root = scene.CreateObject(layout.name, &holder.transform());
  for (const Vehicle& v : layout.vehicles) AddVehicle(scene, root, b, v);
  AddExit(scene, root, b);
  return Handle<GameObject>(root);
}

// The hand shows the start layout's solution, slide by slide, in world points.
std::vector<Controller::Lesson> LessonOf(const Layout& layout, const Board& b, Vector3 boardAt) {
  std::vector<Controller::Lesson> lesson;
  const auto slides = Solve(layout);
  // A layout that cannot be solved gives an empty lesson, and the scene is still built.
  if (!slides) return lesson;
  // The copy follows the vehicles from slide to slide, so a second slide of the same vehicle
  // starts where its first one ended.
  Layout placed = layout;
  for (const Slide& s : *slides) {
    for (Vehicle& v : placed.vehicles) {
      if (v.id != s.id) continue;
      // The starting point must be taken before the vehicle's column and row are overwritten
      // below.
      const Vector3 from = boardAt + b.Centre(v);
      v.column = s.column;
      v.row = s.row;
      // The last slide puts the hero at the column just past the board: with 6 columns and a
      // length of 2, its centre lies (6.5 - 2.5) x 0.92 = 3.68 right of the middle, beyond the
      // edge at 2.76.
      lesson.push_back({NameOf(v), from, boardAt + b.Centre(v)});
    }
  }
  return lesson;
}

void Build(Scene& scene) {
  const LayoutBook book = LayoutBook::Read();  // malformed data refuses the scene
  // One board serves all layouts: the book has checked that they share its size, and the exit row
  // is a single value for the whole file.
  const Board b{book.start.columns, book.start.rows, book.start.exitRow};

  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetLocalPosition({0, 0, -10});
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);

  GameObject& background = scene.CreateObject("Background");
  auto& bg = background.AddComponent<SpriteRenderer>();
  bg.sprite = Sprite(kBackground);
  bg.sortingLayer = "Background";

  GameObject& root = scene.CreateObject("RushHour");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "RushHour";
  controller.character = Level::Character::Orrin;
  controller.iterations = Settings::Int("rushhour.iterations", kDefaultIterations);
  // This is the time in seconds that a released vehicle takes to slide into place, so a larger
  // setting makes it slower.
  controller.carSpeed = static_cast<float>(Settings::Number("rushhour.carSpeed", kDefaultCarSpeed));
  controller.instructionSound = AudioClip::Load("Narrations/en/rush_hour_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.carSounds = {AudioClip::Load("sound/rushhour_beep"), AudioClip::Load("sound/rushhour_vroom")};
  controller.carLeave = AudioClip::Load("sound/rushhour_drive_off");

  GameObject& board = scene.CreateObject("Board");
  board.transform().SetLocalPosition(kBoardAt);
  controller.board = Handle<GameObject>(board);
  GameObject& tray = scene.CreateObject("Tray", &board.transform());
  auto& trayPicture = tray.AddComponent<SpriteRenderer>();
  trayPicture.sprite = Sprite(kTray);
  trayPicture.sortingOrder = kTrayOrder;
  auto& trayAnim = tray.AddComponent<Animator>();
  trayAnim.controller = "rushhour_board";
  controller.boardAnim = Handle<Animator>(trayAnim);
  GameObject& glow = scene.CreateObject("Glow", &tray.transform());
  auto& glowPicture = glow.AddComponent<SpriteRenderer>();
  glowPicture.sprite = Sprite(kTrayGlow);
  glowPicture.sortingOrder = kGlowOrder;
  glow.SetActive(false);  // lit by the tray's "Correct"
  AddRim(scene, board, b);

  controller.cellSize = kCell;
  // These are world coordinates, as Fits compares them with world positions: for 6 x 5 cells, x
  // runs from 1 - 2.76 = -1.76 to 3.76 and y from -1.18 - 2.3 = -3.48 to 1.12. They hold only
  // while the board stays at kBoardAt.
  controller.boardMin = {kBoardAt.x - b.halfWidth(), kBoardAt.y - b.halfHeight()};
  controller.boardMax = {kBoardAt.x + b.halfWidth(), kBoardAt.y + b.halfHeight()};
  // Snap points on the half-cell grid: centres of cells and of the lines
  // between them, where two-cell and three-cell vehicles rest.
  for (int r = 0; r <= 2 * (b.rows - 1); ++r)
    for (int c = 0; c <= 2 * (b.columns - 1); ++c)
      controller.cells.push_back(kBoardAt + b.Cell(static_cast<float>(c) / 2, static_cast<float>(r) / 2));

  GameObject& holder = scene.CreateObject("Layouts");
  // Switched off before the first layout goes in, so no prepared vehicle or exit is ever active in
  // the scene itself.
  holder.SetActive(false);
  // Each call creates its own objects, so a layout that is both the start and in a pool is
  // prepared once for each.
  controller.startLevel = AddLayout(scene, holder, b, book.start);
  for (const Layout& l : book.easy) controller.easyLevels.push_back(AddLayout(scene, holder, b, l));
  for (const Layout& l : book.medium) controller.mediumLevels.push_back(AddLayout(scene, holder, b, l));
  for (const Layout& l : book.hard) controller.hardLevels.push_back(AddLayout(scene, holder, b, l));
  // Only the start layout is solved here; the pools get no lesson.
  controller.lesson = LessonOf(book.start, b, kBoardAt);

  GameObject& orrin = scene.CreateObject("Orrin");
  orrin.transform().SetLocalPosition(kOrrinFeet);
  orrin.transform().SetLocalScale(kOrrinScale);
  auto& hero = orrin.AddComponent<SkeletonAnimation>();
  hero.rig = "orrin";
  hero.startAnimation = "idle";
  hero.sortingOrder = kFigureOrder;
  controller.playerAnim = Handle<SkeletonAnimation>(hero);

  controller.bar = Handle<ProgressBar>(Lumora::ProgressBarBuilder::Add(scene));
  controller.hand = Handle<Hand>(Lumora::HandBuilder::Add(scene));
}

}  // namespace

void RegisterScene() {
  SceneRegistry::Instance().Register("RushHour",
                                     SceneBuilder{Build, [] {
                                                    std::vector<std::string> assets{kBackground, kTray, kTrayGlow};
                                                    // All vehicle pictures are listed, whatever the
                                                    // layouts use, because the layouts are not read
                                                    // until the scene is built.
                                                    for (auto& a : VehiclePictures()) assets.push_back(a);
                                                    for (auto& a : Lumora::ProgressBarBuilder::Assets())
                                                      assets.push_back(a);
                                                    for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
                                                    return assets;
                                                  }});
}

}  // namespace RushHour
