/*
 * Builds the whole game scene in code and registers it together with the list of pictures it
 * needs. Build checks the layout data before it creates the first object, then makes one board for
 * each size in use and one template for each layout, and hands them all to the controller. Boards
 * and templates share the same centre and the same cell distance, so a figure at scale 1 matches
 * the cells of its board. The tray arrangement is worked out first in cells and then in world
 * units, and it decides how small the figures lie.
 */
#include "game/games/puzzle/Tetris/Scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"
#include "game/games/puzzle/Tetris/Cell.h"
#include "game/games/puzzle/Tetris/Controller.h"
#include "game/games/puzzle/Tetris/Figure.h"
#include "game/games/puzzle/Tetris/Layouts.h"
#include "game/games/puzzle/Tetris/Piece.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/ProgressBarBuilder.h"

using namespace engine;

namespace Tetris {
namespace {

const char* const kBackground = "art/games/tetris/background.svg";
const char* const kBlockColours[] = {
    "art/games/tetris/block_red.svg",   "art/games/tetris/block_tangerine.svg", "art/games/tetris/block_yellow.svg",
    "art/games/tetris/block_green.svg", "art/games/tetris/block_teal.svg",      "art/games/tetris/block_blue.svg",
    "art/games/tetris/block_sky.svg",   "art/games/tetris/block_lavender.svg",  "art/games/tetris/block_pink.svg",
};
std::string BoardPicture(int side) { return "art/games/tetris/board_" + std::to_string(side) + ".svg"; }

// Layout in world units (100 design pixels each): the board right of centre
// and clear of the top bar, the tray on the left, both inside the 4:3 middle;
// Pumble watches from beside the tray.
const Vector3 kBoardCentre{2.2f, -0.55f, 0};
constexpr float kBoardInside = 4.8f;          // the cells' square on every board
constexpr float kBlockPicture = 1.2f;         // block pictures are 120 px
constexpr float kBlockTouch = 1.2f;           // a block's touch area, in cells: a little over its picture
const Rect kTray{-4.9f, -3.55f, 4.2f, 4.9f};  // x, y of the bottom-left corner, width, height; below the bar
constexpr float kTrayBlock = 0.56f;           // a block's size in the tray
constexpr float kTrayGap = 0.35f;             // between figures in the tray
const Vector3 kPumbleFeet{-5.75f, -3.55f, 0};
constexpr float kPumbleScale = 0.55f;

// The progress bar at the size of the hub's other bars (about 320 px): at
// its full size it would reach over the play on a 4:3 screen.
constexpr float kBarScale = 0.55f;

constexpr int kDefaultRounds = 5;
constexpr float kDefaultAnimTime = 0.25f;

float CellDistance(int side) { return kBoardInside / static_cast<float>(side); }

// Cell centres relative to the board's centre. On a 4 x 4 board mid is 1.5 and d is 1.2, so x runs
// from -1.8 to 1.8; on odd sizes the middle cell lies exactly at 0.
Vector3 CellPosition(int side, int x, int y) {
  const float d = CellDistance(side), mid = static_cast<float>(side - 1) / 2;
  return {(static_cast<float>(x) - mid) * d, (static_cast<float>(y) - mid) * d, 0};
}

Controller::Board BuildBoard(Scene& scene, int side) {
  GameObject& object = scene.CreateObject("Board" + std::to_string(side));
  object.transform().SetLocalPosition(kBoardCentre);
  auto& picture = object.AddComponent<SpriteRenderer>();
  picture.sprite = Sprite(BoardPicture(side));
  picture.sortingOrder = 1;
  object.AddComponent<Animator>().controller = "tetris_board";
  Controller::Board board;
  board.object = Handle<GameObject>(object);
  board.cellDistance = CellDistance(side);
  // Cells are stored row by row from the bottom, so cell (x, y) has index y * side + x.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      GameObject& c = scene.CreateObject("Cell" + std::to_string(x) + "_" + std::to_string(y), &object.transform());
      c.transform().SetLocalPosition(CellPosition(side, x, y));
      // The touch box is exactly one cell distance wide, so neighbouring cells meet without a gap
      // or an overlap.
      c.AddComponent<BoxCollider2D>(Vector2{board.cellDistance, board.cellDistance});
      auto& cell = c.AddComponent<Cell>();
      cell.x = x;
      cell.y = y;
      board.cells.emplace_back(cell);
    }
  object.SetActive(false);  // the controller shows the one its layout needs
  return board;
}

// Both bounds are inclusive, hence the + 1: a single block has equal bounds and is 1 x 1.
struct Box {
  int minX, minY, maxX, maxY;
  int width() const { return maxX - minX + 1; }
  int height() const { return maxY - minY + 1; }
};

// Offsets from the anchor (the first block) and their box.
std::vector<Block> Offsets(const std::vector<Block>& blocks, Box& box) {
  std::vector<Block> out;
  // Starting from zero bounds is right because the anchor's own offset is (0, 0).
  box = {0, 0, 0, 0};
  for (const Block& b : blocks) {
    // The anchor comes first in reading order, so no block lies above it and maxY stays 0, while
    // minX may be negative. Blocks (0,2), (1,2), (1,1) give (0,0), (1,0), (1,-1) and a box of 2 x
    // 2.
    Block o{b.x - blocks.front().x, b.y - blocks.front().y};
    box = {std::min(box.minX, o.x), std::min(box.minY, o.y), std::max(box.maxX, o.x), std::max(box.maxY, o.y)};
    out.push_back(o);
  }
  return out;
}

// Tray places for the figures' anchors: rows filled left to right in figure
// order, each row centred, the rows together centred in the tray; a layout
// that would not fit lies a little smaller.
std::vector<Vector3> TrayPlaces(const std::vector<Box>& boxes, float& block) {
  // Tries the whole arrangement at one block size and starts again 8% smaller if the rows are too
  // tall. The size that is finally used goes back through `block`, and the caller must scale the
  // figures by it, or they will not match the places.
  for (block = kTrayBlock;; block *= 0.92f) {
    struct Row {
      std::vector<size_t> figures;
      float width = 0, height = 0;
    };
    std::vector<Row> rows(1);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const float w = static_cast<float>(boxes[i].width()) * block;
      const float h = static_cast<float>(boxes[i].height()) * block;
      Row* row = &rows.back();
      // At size 0.56, two figures three blocks wide take 1.68 + 0.35 + 1.68 = 3.71 of the 4.2
      // available; another single block would make 4.62 and opens a new row. An empty row takes
      // its figure whatever the width, so no row is left empty.
      if (!row->figures.empty() && row->width + kTrayGap + w > kTray.width) row = &rows.emplace_back();
      row->width += (row->figures.empty() ? 0 : kTrayGap) + w;
      row->height = std::max(row->height, h);
      row->figures.push_back(i);
    }
    float total = kTrayGap * static_cast<float>(rows.size() - 1);
    for (const Row& r : rows) total += r.height;
    // The lower limit guarantees an end: after eight steps the size is about 0.287, and that
    // arrangement is accepted even if it is too tall.
    if (total > kTray.height && block > 0.3f) continue;
    std::vector<Vector3> places(boxes.size());
    // The upper edge of the first row: the tray's middle height, -1.1, plus half the height of all
    // rows and gaps. From here `top` moves down row by row.
    float top = kTray.y + kTray.height / 2 + total / 2;
    for (const Row& r : rows) {
      float left = kTray.x + (kTray.width - r.width) / 2;
      for (size_t i : r.figures) {
        const Box& b = boxes[i];
        const float w = static_cast<float>(b.width()) * block, h = static_cast<float>(b.height()) * block;
        // Lower figures are centred on the height of their row's tallest one.
        const float bottom = top - r.height / 2 - h / 2;
        // Turns the box's bottom-left corner into the centre of the anchor block. With minX = -1
        // and a size of 0.56, the anchor lies 1.5 blocks, or 0.84 units, to the right of the box's
        // left edge.
        places[i] = {left + (0.5f - static_cast<float>(b.minX)) * block,
                     bottom + (0.5f - static_cast<float>(b.minY)) * block, 0};
        left += w + kTrayGap;
      }
      top -= r.height + kTrayGap;
    }
    return places;
  }
}

// Makes one layout as a root with a child for each figure and, under that, a child for each block.
// All figures are measured before the first is created, because the tray's block size depends on
// the whole set.
GameObject& BuildTemplate(Scene& scene, Transform& holder, const Layout& layout, int index) {
  GameObject& root = scene.CreateObject("Template" + std::to_string(index), &holder);
  root.transform().SetLocalPosition(kBoardCentre);
  root.AddComponent<Animator>().controller = "tetris_board";
  const int side = layout.Side();
  const float d = CellDistance(side);
  std::vector<std::vector<Block>> offsets;
  std::vector<Box> boxes;
  for (int i = 0; i < layout.FigureCount(); ++i) {
    Box box{};
    offsets.push_back(Offsets(layout.FigureBlocks(i), box));
    boxes.push_back(box);
  }
  float trayBlock = kTrayBlock;
  const std::vector<Vector3> places = TrayPlaces(boxes, trayBlock);
  for (size_t i = 0; i < offsets.size(); ++i) {
    GameObject& figure = scene.CreateObject("Figure" + std::to_string(i), &root.transform());
    // Tray places are given in the same space as kBoardCentre, while the root already sits at that
    // centre, so the centre has to be taken off again.
    figure.transform().SetLocalPosition(places[i] - kBoardCentre);
    // Blocks are laid out d apart inside the figure, so this scale makes them trayBlock apart in
    // the tray. On a 4 x 4 board that is 0.56 / 1.2, about 0.47.
    figure.transform().SetLocalScale(trayBlock / d);
    for (size_t j = 0; j < offsets[i].size(); ++j) {
      const Block& o = offsets[i][j];
      GameObject& block = scene.CreateObject("Block" + std::to_string(j), &figure.transform());
      block.transform().SetLocalPosition({static_cast<float>(o.x) * d, static_cast<float>(o.y) * d, 0});
      // Fits the picture to one cell: on a 5 x 5 board 0.96 / 1.2 = 0.8.
      block.transform().SetLocalScale(d / kBlockPicture);
      auto& sr = block.AddComponent<SpriteRenderer>();
      sr.sprite = Sprite(kBlockColours[i % std::size(kBlockColours)]);
      sr.sortingOrder = 3;
      // The size is in the block's own units and shrinks with its scale: 1.44 times d / 1.2 comes
      // to 1.2 cells. Touch areas of neighbouring blocks therefore overlap slightly.
      block.AddComponent<BoxCollider2D>(Vector2{kBlockPicture * kBlockTouch, kBlockPicture * kBlockTouch});
      auto& piece = block.AddComponent<Piece>();
      piece.x = o.x;
      piece.y = o.y;
    }
    figure.AddComponent<Figure>();
  }
  return root;
}

void Build(Scene& scene) {
  const std::vector<Layout>& layouts = Layouts();
  const int rounds = Settings::Int("tetris.iterations", kDefaultRounds);
  // Runs ahead of all object creation, so bad data or a setting that asks for more rounds than the
  // nine layouts throws before anything is built.
  CheckLayouts(layouts, rounds, static_cast<int>(std::size(kBlockColours)));

  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);

  GameObject& background = scene.CreateObject("Background");
  auto& bg = background.AddComponent<SpriteRenderer>();
  bg.sprite = Sprite(kBackground);
  bg.sortingLayer = "Background";

  GameObject& pumble = scene.CreateObject("Pumble");
  pumble.transform().SetLocalPosition(kPumbleFeet);
  pumble.transform().SetLocalScale(kPumbleScale);
  auto& watcher = pumble.AddComponent<SkeletonAnimation>();
  watcher.rig = "pumble";
  watcher.startAnimation = "idle";
  watcher.sortingOrder = 2;

  GameObject& root = scene.CreateObject("Tetris");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "Tetris";
  controller.character = Level::Character::Hollis;
  controller.iterations = rounds;
  controller.instructionSound = AudioClip::Load("Narrations/en/tetris_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.putPiece = AudioClip::Load("sound/tetris_put");
  controller.animTime = static_cast<float>(Settings::Number("tetris.animTime", kDefaultAnimTime));
  controller.anim = Handle<SkeletonAnimation>(watcher);
  for (const char* picture : kBlockColours) controller.colors.emplace_back(picture);

  // Collects each board size once. After sorting, the controller's boards run from the smallest
  // side to the largest, whatever the order of the layouts.
  std::vector<int> sides;
  for (const Layout& l : layouts)
    if (std::find(sides.begin(), sides.end(), l.Side()) == sides.end()) sides.push_back(l.Side());
  std::sort(sides.begin(), sides.end());
  for (int side : sides) controller.boards.push_back(BuildBoard(scene, side));

  // The templates wait, switched off; each round plays a copy of one.
  GameObject& levels = scene.CreateObject("Levels");
  // Keeps the table's order: levels[k] is the template of layouts[k].
  for (size_t k = 0; k < layouts.size(); ++k)
    controller.levels.emplace_back(BuildTemplate(scene, levels.transform(), layouts[k], static_cast<int>(k)));
  levels.SetActive(false);

  ProgressBar& bar = Lumora::ProgressBarBuilder::Add(scene);
  bar.transform().SetLocalScale(kBarScale);
  controller.progressBar = Handle<ProgressBar>(bar);
  controller.hand = Handle<Hand>(Lumora::HandBuilder::Add(scene));
}

std::vector<std::string> Assets() {
  std::vector<std::string> assets{kBackground};
  for (const char* c : kBlockColours) assets.emplace_back(c);
  // Lists the pictures of all sizes that CheckLayouts allows, whether or not a layout uses them.
  // If those limits change, this range has to change as well.
  for (int side = 3; side <= 5; ++side) assets.push_back(BoardPicture(side));
  for (auto& a : Lumora::ProgressBarBuilder::Assets()) assets.push_back(a);
  for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
  return assets;
}

}  // namespace

// Only hands the two functions over under the scene's name; nothing is built at this point.
void RegisterScene() { SceneRegistry::Instance().Register("Tetris", SceneBuilder{Build, Assets}); }

}  // namespace Tetris
