/*
 * Runs the rounds of a block puzzle: it picks a layout, follows the finger with the held figure,
 * judges the drop and moves on when the board is covered. Figure reports a grab through
 * DraggingFigure, TouchMoved stores the finger's latest point, and Update2 moves the figure and
 * calls Drop when the finger is gone. The blocked flags of the cells are the one record of what is
 * covered; they are cleared when a figure is lifted and set when it lands. A full board sets
 * waitingIteration, which keeps figures from being grabbed until LoadLevel has put out the next
 * layout.
 */
#include "game/games/puzzle/Tetris/Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/puzzle/Tetris/Cell.h"
#include "game/games/puzzle/Tetris/Figure.h"
#include "game/games/puzzle/Tetris/Piece.h"
#include "game/progress/Main.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"
#include "game/services/Utils.h"

using namespace engine;

namespace Tetris {
namespace {

constexpr float kRayLength = 0.5f;  // how far above the held block a cell may start
constexpr int kStarBurst = 100;

void PlayState(GameObject* object, const char* state) {
  if (!object) return;
  if (auto* animator = object->GetComponent<Animator>()) animator->Play(state);
}

// The hand works in design coordinates, not world units. Without a camera the result is the
// origin.
Vector3 DesignPoint(Vector3 world) {
  Camera* camera = Camera::main();
  Vector2 p = camera ? camera->WorldToDesignPoint(world) : Vector2{};
  return {p.x, p.y, 0};
}

}  // namespace

void Controller::Awake() {
  Cell::cc() = Handle<Controller>(this);  // Figure::cc() is the same handle
}

void Controller::Start2() {
  // One slot for each round, holding the index of the layout played in it; -1 means not played yet
  // and matches no layout. A negative iterations gives an empty list.
  lvlsDone.assign(static_cast<size_t>(std::max(iterations, 0)), -1);
  LoadLevel();
  // The rest is the opening lesson: the hand drags from the first figure's first block to the
  // board. It needs the layout that LoadLevel has just made, and if something is missing the
  // lesson is skipped and the game still runs.
  Hand* h = hand.get();
  GameObject* layout = currLvl.get();
  if (!h || !layout || layout->transform().childCount() == 0) return;
  Figure* first = layout->transform().GetChild(0)->gameObject().GetComponent<Figure>();
  Piece* block = first && !first->pieces.empty() ? first->pieces.front().get() : nullptr;
  if (!block || !board) return;
  h->HoldAndTravel(DesignPoint(block->transform().position()), DesignPoint(board->transform().position()), 2, 0.5f);
}

bool Controller::LevelDone(int index) const {
  return std::find(lvlsDone.begin(), lvlsDone.end(), index) != lvlsDone.end();
}

int Controller::BlocksIn(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= levels.size() || !levels[static_cast<size_t>(index)]) return 0;
  // The argument true counts blocks in inactive objects too, which matters because LoadLevel
  // switches on its copy, not the template.
  return static_cast<int>(levels[static_cast<size_t>(index)]->GetComponentsInChildren<Piece>(true).size());
}

void Controller::LoadLevel() {
  const int count = static_cast<int>(levels.size());
  if (count == 0) {
    Log::Error("Tetris: no layouts to play");
    return;
  }
  std::vector<int> choices;
  for (int i = 0; i < count; ++i)
    if (!LevelDone(i)) choices.push_back(i);
  if (choices.empty()) {
    // More rounds than layouts: the scene refuses such data, but a repeat is
    // better than looking for a layout that is not there. Not the last one
    // again, if there is another.
    const int last = currentLevel > 0 && static_cast<size_t>(currentLevel) <= lvlsDone.size()
                         ? lvlsDone[static_cast<size_t>(currentLevel - 1)]
                         : -1;
    for (int i = 0; i < count; ++i)
      if (i != last || count == 1) choices.push_back(i);
    Log::Warning("Tetris: every layout has been played; one comes again");
  }
  // The upper bound is exclusive, so the draw stays within the list.
  const int index = choices[static_cast<size_t>(Random::Range(0, static_cast<int>(choices.size())))];
  GameObject* original = levels[static_cast<size_t>(index)].get();
  if (!original) return;

  Log::Info("Tetris: layout " + std::to_string(index));
  // The board is chosen from the template's block count, so that size, cells and cellDistance fit
  // the layout before it can be played.
  UseBoardFor(index);
  GameObject& layout = Instantiate(*original);
  layout.name = "Layout";
  layout.SetActive(true);
  currLvl = Handle<GameObject>(layout);
  if (currentLevel >= 0 && static_cast<size_t>(currentLevel) < lvlsDone.size())
    lvlsDone[static_cast<size_t>(currentLevel)] = index;

  // One colour for each figure, not for each block. With 5 colours, figure 5 takes 5 % 5 = 0, the
  // same as figure 0.
  Lumora::Utils::ShuffleArray(colors);
  if (!colors.empty())
    for (int i = 0; i < layout.transform().childCount(); ++i)
      for (SpriteRenderer* sr : layout.transform().GetChild(i)->gameObject().GetComponentsInChildren<SpriteRenderer>())
        sr->sprite = colors[static_cast<size_t>(i) % colors.size()];
  // Figures can be grabbed again from here on.
  waitingIteration = false;
}

void Controller::UseBoardFor(int templateIndex) {
  const int blocks = BlocksIn(templateIndex);
  const Board* chosen = nullptr;
  for (const Board& b : boards)
    if (static_cast<int>(b.cells.size()) == blocks) chosen = &b;
  if (!chosen) {
    Log::Error("Tetris: no board of " + std::to_string(blocks) + " cells for layout " + std::to_string(templateIndex));
    return;
  }
  for (const Board& b : boards)
    if (GameObject* o = b.object.get()) o->SetActive(&b == chosen);
  board = chosen->object;
  cells = chosen->cells;
  cellDistance = chosen->cellDistance;
  // The boards are square, so the side is the root of the cell count: 16 cells give 4.
  size = static_cast<int>(std::sqrt(static_cast<double>(cells.size())));
}

Cell* Controller::GetCell(int x, int y) const {
  if (x >= 0 && x < size && y >= 0 && y < size) {
    // Cells are stored row by row. With a side of 4, cell (2, 1) is at 2 + 1 * 4 = 6.
    size_t i = static_cast<size_t>(x + y * size);
    return i < cells.size() ? cells[i].get() : nullptr;
  }
  Log::Warning("GetCell: Out of board cell. (x=" + std::to_string(x) + ", y=" + std::to_string(y) + ")");
  return nullptr;
}

bool Controller::CheckPiecesInBoard() const {
  const Figure* figure = currFigure.get();
  const Cell* hover = cellHover.get();
  if (!figure || !hover) return false;
  for (const auto& p : figure->pieces) {
    if (!p) continue;
    // A block's x and y count as steps from the held block, which lies over cellHover. With the
    // hover cell at (1, 2), a block at (1, 0) needs cell (2, 2). A position off the board gives
    // null and refuses the drop.
    const Cell* c = GetCell(hover->x + p->x, hover->y + p->y);
    if (!c || c->blocked) return false;
  }
  return true;
}

// Works on currFigure, so that must be set first. Blocks that fall outside the board are skipped.
void Controller::BlockCells(const Cell& cell, bool block) {
  Figure* figure = currFigure.get();
  if (!figure) return;
  for (const auto& p : figure->pieces)
    if (p)
      if (Cell* c = GetCell(cell.x + p->x, cell.y + p->y)) c->blocked = block;
}

bool Controller::CheckGameCompleted() const {
  // all_of is true for an empty list, so a board without cells would otherwise count as completed.
  if (cells.empty()) return false;
  return std::all_of(cells.begin(), cells.end(), [](const Handle<Cell>& c) { return c && c->blocked; });
}

int Controller::DraggingFigure(Figure& figure, Cell* cell, Piece& pieceClicked, int pointerId, Vector2 touch) {
  if (Main* main = Main::Instance()) ManagerSound::PlayEffect(main->clickButtonMenu);
  currFigure = Handle<Figure>(figure);
  figurePiece = Handle<Piece>(pieceClicked);
  dragPointer = pointerId;
  touchPoint = touch;
  touchEnded = false;
  // The gap between finger and figure is kept so the figure does not jump to the finger. Grabbed
  // at x = 2 with the figure at 1.5, the gap is 0.5, and a finger at 3 puts the figure at 2.5.
  offset = touch - Vector2(figure.transform().position());
  // A figure lifted from the board frees its cells, so it can be dropped back over its own old
  // place. This has to happen while the blocks still have the coordinates they were placed with.
  if (cell) BlockCells(*cell, false);
  // The lesson is learnt once a figure is in the child's hand.
  if (Hand* h = hand.get()) h->gameObject().SetActive(false);
  // The count keeps rising, so the figure taken last gets the highest order. The first grab
  // returns 4.
  return ++orderInLayer;
}

void Controller::TouchMoved(const Piece& piece, int pointerId, Vector2 touch, bool ended) {
  // Other fingers and other blocks have no say while a figure is held.
  if (figurePiece.get() != &piece || pointerId != dragPointer) return;
  touchPoint = touch;
  if (ended) touchEnded = true;
}

bool Controller::PointerHeld() const {
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    if (t.fingerId == dragPointer) return t.phase != TouchPhase::Ended;
  }
  // No touch with this id means that the finger is gone.
  return false;
}

void Controller::Update2() {
  Piece* held = figurePiece.get();
  if (!held) return;
  Figure* figure = currFigure.get();
  if (!figure) {
    figurePiece.Reset();
    return;
  }
  // The move comes before the release check, so the drop is judged at the finger's last point.
  figure->transform().SetPosition({touchPoint.x - offset.x, touchPoint.y - offset.y, 0});
  // A finger that went away without a release (its object gone, the pointer
  // lost) drops the figure too, so it never sticks to nothing.
  if (!touchEnded && PointerHeld()) return;
  touchEnded = false;
  // Drop still needs the held block, so the handle is cleared after it.
  Drop(*held);
  figurePiece.Reset();
}

Cell* Controller::CellUnder(const Piece& held) const {
  // Only cells count: a block of a placed figure over or beside the cell
  // must not hide it.
  Vector2 from = held.transform().position();
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(from, {0, 1}, kRayLength))
    if (Collider2D* c = hit.collider.get())
      if (Cell* cell = c->gameObject().GetComponent<Cell>()) return cell;
  return nullptr;
}

// Away from the cells the figure just returns to the tray. Over a cell but not fitting, it returns
// as well and counts as a wrong answer. If it fits, its cells are blocked before the board is
// tested for completion.
void Controller::Drop(Piece& held) {
  Figure* figure = currFigure.get();
  if (!figure) return;
  Cell* cell = CellUnder(held);
  if (!cell) {
    figure->DropFigure(false);
    return;
  }
  cellHover = Handle<Cell>(cell);
  if (!CheckPiecesInBoard()) {
    if (Main* main = Main::Instance()) main->OnAnswerWrongLevel(this, true);
    figure->DropFigure(false);
    return;
  }
  BlockCells(*cell, true);
  figure->DropFigure(true, cellHover);
  if (CheckGameCompleted()) BoardDone();
}

void Controller::BoardDone() {
  if (Hand* h = hand.get()) Destroy(h->gameObject());
  waitingIteration = true;
  if (SkeletonAnimation* a = anim.get()) {
    a->SetAnimation(0, "ok", false);
    a->AddAnimation(0, "idle", true, 0);
  }
  // The progress bar below reads currentLevel after this call, so keep the order. At currentLevel
  // 2 of 5 rounds it shows 0.4.
  Next();
  if (Main* main = Main::Instance()) main->OnAnswerGoodLevel(this, true);
  if (Wallet* wallet = Wallet::instance().get(); wallet && board)
    wallet->StarsExplosion(kStarBurst, board->transform().position(), true);
  PlayState(board.get(), "Correct");
  PlayState(currLvl.get(), "Correct");
  if (ProgressBar* bar = progressBar.get())
    bar->SetAmount(static_cast<float>(currentLevel) / static_cast<float>(std::max(iterations, 1)));
}

void Controller::Next2() { StartRoutine(NextLvl()); }

Routine Controller::NextLvl() {
  Handle<Controller> self(this);
  // Leaves the finished board on view for a second.
  co_await Seconds{1.0};
  // Must be done before LoadLevel, which may replace the cells list with another board's; the old
  // board would then keep its blocked cells for a later round.
  for (auto& c : self->cells)
    if (c) c->blocked = false;
  Destroy(self->currLvl);
  self->currLvl.Reset();
  // The frame between lets the old layout go before the new one is made.
  co_await NextFrame{};
  self->LoadLevel();
}

void Controller::Restart2() {
  // Captures nothing, so it can still be called after this controller is gone. It goes to the ads
  // manager if there is one and runs at once otherwise.
  auto reload = [] { ManagerScenes::LoadScene("Tetris"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

}  // namespace Tetris
