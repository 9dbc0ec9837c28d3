/*
 * Sets up the whole tic-tac-toe scene in code and makes it known to the scene registry under its
 * name. Registration hands over two functions: one that creates the objects and one that names
 * pictures the scene uses. Building goes from the camera and backdrop to the board and the
 * watching character, then to the controller, which is given its pictures, sounds and settings and
 * handles to objects made here. The nine cells come after the controller because each one enters
 * its renderer in the controller's table.
 */
#include "game/games/puzzle/TicTacToe/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/HandBuilder.h"
#include "game/games/puzzle/TicTacToe/Cell.h"
#include "game/games/puzzle/TicTacToe/Controller.h"

using namespace engine;

namespace TicTacToe {
namespace {

const char* const kBackground = "art/tictactoe/background.svg";
const char* const kBoard = "art/tictactoe/board.svg";
const char* const kChildMark = "art/tictactoe/mark_child.svg";
const char* const kComputerMark = "art/tictactoe/mark_computer.svg";
const char* const kWinLine = "art/tictactoe/win_line.svg";
const char* const kWinLineDiagonal = "art/tictactoe/win_line_diagonal.svg";
const char* const kSparkle = "art/frame/star_particle.svg";
const char* const kLineAnimation = "tictactoe_line";
const Vector2 kLeftEnd{0, 0.5f};  // the line's pivot: it grows from its first cell

// Layout in world units (100 design pixels each), the board right of centre
// and clear of the top bar, Hollis watching from the left; both inside the
// 4:3 middle (x -5 to 5), which every screen shape shows.
const Vector3 kBoardCentre{1.55f, -0.45f, 0};
constexpr float kCellPitch = 5.2f / 3;  // the board's grid: 520 px in three
// Must stay below kCellPitch. At 1.6 against 1.733, neighbouring touch areas are about 0.13 apart,
// so one point never lies in two cells.
constexpr float kCellTouch = 1.6f;      // a little inside the grid lines
const Vector3 kHollisFeet{-3.55f, -3.3f, 0};
constexpr float kHollisScale = 0.85f;

constexpr int kRounds = 5;
constexpr int kDefaultProbability = 50;
// Drawing order from back to front: marks cover the board, the winning line covers the marks, and
// the stars cover the line. The background stands outside these numbers, in a sorting layer of its
// own.
enum Order { kBoardOrder = 1, kHollisOrder = 2, kMarkOrder = 3, kLineOrder = 4, kSparkleOrder = 5 };

// The hidden model of the line through a winning three, which the controller
// copies and lays along each line: a stroke that is drawn out from the first
// cell, then shines, and gold stars bursting from it.
GameObject& BuildWinLine(Scene& scene) {
  GameObject& line = scene.CreateObject("WinLine");
  // The stroke is a child of its own so that its horizontal scale can run from zero without
  // squashing the stars, which hang beside it under the same parent. Moving or turning the parent
  // carries both.
  GameObject& stroke = scene.CreateObject("Stroke", &line.transform());
  stroke.transform().SetLocalScale({0, 1, 1});  // the animation draws it out
  auto& picture = stroke.AddComponent<SpriteRenderer>();
  picture.sprite = Sprite(kWinLine, kLeftEnd);
  picture.sortingOrder = kLineOrder;
  line.AddComponent<Animator>().controller = kLineAnimation;

  GameObject& stars = scene.CreateObject("Sparkles", &line.transform());
  auto& ps = stars.AddComponent<ParticleSystem>();
  // One play gives one burst: with no looping and no steady rate, the 28 stars at 0.3 s are all
  // there is. The longest-lived ones last 1.1 s, so the last is gone about 1.4 s after the start.
  ps.looping = false;
  ps.duration = 1;
  ps.rateOverTime = 0;
  ps.bursts = {{.time = 0.3f, .count = 28}};
  ps.shape = ParticleSystem::Shape::Box;
  ps.boxSize = {4.4f, 0.3f};
  ps.randomDirection = true;
  ps.startLifetime = {0.6f, 1.1f};
  ps.startSpeed = {1.5f, 3.5f};
  ps.startSize = {0.25f, 0.45f};
  ps.startRotation = {0, 360};
  ps.rotationSpeed = {-180, 180};
  ps.startColor = {Color::Rgb(0xFFD83D), Color::Rgb(0xFFB31F)};
  ps.gravityModifier = 0.4f;
  // Stars stay opaque for 70% of their life and then fade to nothing; one that lives 1 s fades
  // over its last 0.3 s instead of vanishing at once.
  ps.colorOverLifetime = {{{0, Color::White()}, {0.7f, Color::White()}, {1, Color(1, 1, 1, 0)}}};
  ps.sprite = Sprite(kSparkle);
  ps.sortingOrder = kSparkleOrder;

  // Switched off once it is complete, so the model itself is neither seen nor played.
  line.SetActive(false);
  return line;
}

std::string HollisRig() {
  // The watcher is Hollis; a checkout without his rig yet falls back to the
  // first rig we drew, so the scene always has its spectator.
  return AssetPaths::Exists("rigs/hollis.json") ? "hollis" : "sprocket";
}

// The references to the watcher and the controller are still used after more objects have been
// created, so this relies on components keeping their address while the scene grows.
void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);

  GameObject& background = scene.CreateObject("Background");
  auto& bg = background.AddComponent<SpriteRenderer>();
  bg.sprite = Sprite(kBackground);
  bg.sortingLayer = "Background";

  GameObject& board = scene.CreateObject("Board");
  board.transform().SetLocalPosition(kBoardCentre);
  auto& boardPicture = board.AddComponent<SpriteRenderer>();
  boardPicture.sprite = Sprite(kBoard);
  boardPicture.sortingOrder = kBoardOrder;

  GameObject& hollis = scene.CreateObject("Hollis");
  hollis.transform().SetLocalPosition(kHollisFeet);
  hollis.transform().SetLocalScale(kHollisScale);
  auto& watcher = hollis.AddComponent<SkeletonAnimation>();
  watcher.rig = HollisRig();
  watcher.startAnimation = "idle";
  watcher.sortingOrder = kHollisOrder;

  GameObject& root = scene.CreateObject("TicTacToe");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "Tic-Tac-Toe";
  controller.character = Level::Character::Hollis;
  controller.iterations = kRounds;
  controller.instructionSound = AudioClip::Load("Narrations/en/tictactoe_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.player = Sprite(kChildMark);
  controller.enemy = Sprite(kComputerMark);
  // Read once, while the scene is being built; a changed setting reaches the game the next time
  // the scene is built.
  controller.probability = Settings::Int("tictactoe.probability", kDefaultProbability);
  controller.drawFX = AudioClip::Load("sound/tictactoe_draw");
  controller.enemyClick = AudioClip::Load("sound/tictactoe_enemy");
  controller.ownClick = AudioClip::Load("sound/tictactoe_own");
  controller.anim = Handle<SkeletonAnimation>(watcher);
  controller.winLine = Handle<GameObject>(BuildWinLine(scene));
  // Both pictures have the same left-end pivot as the model's stroke, so exchanging one for the
  // other leaves the start of the line in place.
  controller.straightLine = Sprite(kWinLine, kLeftEnd);
  controller.diagonalLine = Sprite(kWinLineDiagonal, kLeftEnd);

  for (int i = 0; i < 9; ++i) {
    GameObject& cellObject = scene.CreateObject("Cell" + std::to_string(i));
    // Cells are numbered row by row from the top left: index 5 gives row 1, column 2, the
    // right-hand cell of the middle row.
    int row = i / 3, column = i % 3;
    // Column and row are counted from the middle cell, and y falls as the row number grows. Cell 0
    // lands at about (-0.18, 1.28), cell 4 exactly on the board's centre and cell 8 at about
    // (3.28, -2.18).
    cellObject.transform().SetLocalPosition(kBoardCentre + Vector3{(static_cast<float>(column) - 1) * kCellPitch,
                                                                   (1 - static_cast<float>(row)) * kCellPitch, 0});
    // No sprite is set, so a new cell shows nothing; the collider below gives it a touch area all
    // the same.
    auto& mark = cellObject.AddComponent<SpriteRenderer>();
    mark.sortingOrder = kMarkOrder;
    cellObject.AddComponent<Animator>().controller = "tictactoe_cell";
    cellObject.AddComponent<BoxCollider2D>(Vector2{kCellTouch, kCellTouch});
    cellObject.AddComponent<Cell>().index = i;
    // The slot has to match the index given to the Cell above, since that number is what ties a
    // touched cell to its renderer.
    controller.spriteCells[static_cast<size_t>(i)] = Handle<SpriteRenderer>(mark);
  }

  controller.hand = Handle<Hand>(Lumora::HandBuilder::Add(scene));
}

}  // namespace

void RegisterScene() {
  // The picture list is a function, so it is put together when asked for, and the hand's own
  // assets are added at that moment.
  SceneRegistry::Instance().Register("Tic-Tac-Toe", SceneBuilder{Build, [] {
                                                                   std::vector<std::string> assets{
                                                                       kBackground,   kBoard,   kChildMark,
                                                                       kComputerMark, kWinLine, kWinLineDiagonal};
                                                                   for (auto& a : Lumora::HandBuilder::Assets())
                                                                     assets.push_back(a);
                                                                   return assets;
                                                                 }});
}

}  // namespace TicTacToe
