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

// Layout in world units (100 design pixels each), the board right of centre
// and clear of the top bar, Hollis watching from the left.
const Vector3 kBoardCentre{1.55f, -0.45f, 0};
constexpr float kCellPitch = 5.2f / 3;  // the board's grid: 520 px in three
constexpr float kCellTouch = 1.6f;      // a little inside the grid lines
const Vector3 kHollisFeet{-3.9f, -3.3f, 0};
constexpr float kHollisScale = 0.85f;

constexpr int kRounds = 5;
constexpr int kDefaultProbability = 50;
const Color kWinner = Color::Rgb(0x6CC644);  // the palette's "right" green

std::string HollisRig() {
  // The watcher is Hollis; a checkout without his rig yet falls back to the
  // first rig we drew, so the scene always has its spectator.
  return AssetPaths::Exists("rigs/hollis.json") ? "hollis" : "sprocket";
}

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
  boardPicture.sortingOrder = 1;

  GameObject& hollis = scene.CreateObject("Hollis");
  hollis.transform().SetLocalPosition(kHollisFeet);
  hollis.transform().SetLocalScale(kHollisScale);
  auto& watcher = hollis.AddComponent<SkeletonAnimation>();
  watcher.rig = HollisRig();
  watcher.startAnimation = "idle";
  watcher.sortingOrder = 2;

  GameObject& root = scene.CreateObject("TicTacToe");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "Tic-Tac-Toe";
  controller.character = Level::Character::Hollis;
  controller.iterations = kRounds;
  controller.instructionSound = AudioClip::Load("Narrations/en/tictactoe_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.player = Sprite(kChildMark);
  controller.enemy = Sprite(kComputerMark);
  controller.probability = Settings::Int("tictactoe.probability", kDefaultProbability);
  controller.drawFX = AudioClip::Load("sound/tictactoe_draw");
  controller.enemyClick = AudioClip::Load("sound/tictactoe_enemy");
  controller.ownClick = AudioClip::Load("sound/tictactoe_own");
  controller.winner = kWinner;
  controller.anim = Handle<SkeletonAnimation>(watcher);

  for (int i = 0; i < 9; ++i) {
    GameObject& cellObject = scene.CreateObject("Cell" + std::to_string(i));
    int row = i / 3, column = i % 3;
    cellObject.transform().SetLocalPosition(kBoardCentre + Vector3{(static_cast<float>(column) - 1) * kCellPitch,
                                                                   (1 - static_cast<float>(row)) * kCellPitch, 0});
    auto& mark = cellObject.AddComponent<SpriteRenderer>();
    mark.sortingOrder = 3;
    cellObject.AddComponent<Animator>().controller = "tictactoe_cell";
    cellObject.AddComponent<BoxCollider2D>(Vector2{kCellTouch, kCellTouch});
    cellObject.AddComponent<Cell>().index = i;
    controller.spriteCells[static_cast<size_t>(i)] = Handle<SpriteRenderer>(mark);
  }

  controller.hand = Handle<Hand>(Lumora::HandBuilder::Add(scene));
}

}  // namespace

void RegisterScene() {
  SceneRegistry::Instance().Register(
      "Tic-Tac-Toe", SceneBuilder{Build, [] {
                                    std::vector<std::string> assets{kBackground, kBoard, kChildMark, kComputerMark};
                                    for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
                                    return assets;
                                  }});
}

}  // namespace TicTacToe
