/*
 * Moves a figure and its blocks between the tray, the finger and the board. DragFigure registers
 * the grab with the Controller and starts the growth to board size; the Controller then moves the
 * figure and answers through DropFigure, which snaps it to a cell or sends it back. An empty
 * boardCell means the figure is not on the board. Growing and shrinking both write the same
 * transforms, so one is stopped before the other starts.
 */
#include "game/games/puzzle/Tetris/Figure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/games/puzzle/Tetris/Cell.h"
#include "game/games/puzzle/Tetris/Controller.h"
#include "game/games/puzzle/Tetris/Piece.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace Tetris {

void Figure::Awake() {
  // The tray position and size, taken before the first drag; ShrinkAnim returns to them.
  startingPos = transform().localPosition();
  startingScale = transform().localScale();
  pieces.clear();
  for (Transform* child : transform().children())
    if (Piece* p = child->gameObject().GetComponent<Piece>()) pieces.emplace_back(p);
}

void Figure::StopAnim() {
  anim.Stop();
  anim = {};
}

void Figure::DragFigure(Piece& pieceClicked, int pointerId, Vector2 touch) {
  Controller* c = cc().get();
  if (!c || c->waitingIteration) return;
  // Comes before DragPiece and the reset of boardCell, because the Controller frees the old cells
  // using that cell and the blocks' present coordinates.
  int order = c->DraggingFigure(*this, boardCell.get(), pieceClicked, pointerId, touch);
  // A figure taken from the board already has board size and needs no growth.
  if (!boardCell) {
    StopAnim();
    anim = StartRoutine(GrowAnim(Handle<Piece>(pieceClicked)));
  }
  // Copied first, so that the loop passes the same values even if DragPiece changes the clicked
  // block.
  const int newX = pieceClicked.x, newY = pieceClicked.y;
  for (auto& p : pieces)
    if (p) p->DragPiece(newX, newY, order);
  boardCell.Reset();
}

void Figure::DropFigure(bool correctly, Handle<Cell> cell) {
  Controller* c = cc().get();
  if (!correctly || !cell || !c) {
    StopAnim();
    anim = StartRoutine(ShrinkAnim());
    return;
  }
  // A quick drop may come while the figure still grows: it is board size now.
  StopAnim();
  transform().SetLocalScale(Vector3{1, 1, 1});
  ManagerSound::PlayEffect(c->putPiece);
  boardCell = cell;
  // The cell is the one under the held block, and the others are set out from it. With the cell at
  // x = 1 and a distance of 0.9, a block with x = 2 goes to 1 + 0.9 * 2 = 2.8.
  const Vector3 at = cell->transform().position();
  for (auto& p : pieces) {
    if (!p) continue;
    p->SetTouchable(true);
    p->transform().SetPosition(
        {at.x + c->cellDistance * static_cast<float>(p->x), at.y + c->cellDistance * static_cast<float>(p->y), 0});
  }
}

// Shifts the blocks and leaves the figure's own position alone, since the Controller sets that
// from the finger. A held block at x = 2 with target 1.5 moves the blocks by -0.5.
void Figure::Pin(const Piece& held, Vector3 target) {
  offsetPos = held.transform().position() - target;
  for (auto& p : pieces)
    if (p) p->transform().SetPosition(p->transform().position() - offsetPos);
}

Routine Figure::GrowAnim(Handle<Piece> pieceClicked) {
  Handle<Figure> self(this);
  // The held block stays where the finger took it: it moves with the figure
  // (which follows the finger) but not with the growth.
  const Vector3 from = transform().localScale();
  const Vector3 heldAt = pieceClicked ? pieceClicked->transform().position() : Vector3{};
  const Vector3 figureAt = transform().position();
  const float time = cc() ? cc()->animTime : 0;
  float t = 0;
  while (t < time) {
    // The block can vanish during a wait, for instance with its layout.
    if (!pieceClicked) co_return;
    self->transform().SetLocalScale(Vector3::Lerp(from, {1, 1, 1}, Mathf::Clamp01(t / time)));
    // Scaling pulls the blocks away from the finger, so they are pinned again after it. The target
    // is the grab point plus the way the figure has moved since.
    self->Pin(*pieceClicked, heldAt + (self->transform().position() - figureAt));
    t += Time::deltaTime;
    co_await NextFrame{};
  }
  self->transform().SetLocalScale(Vector3{1, 1, 1});
  if (pieceClicked) self->Pin(*pieceClicked, heldAt + (self->transform().position() - figureAt));
}

Routine Figure::ShrinkAnim() {
  Handle<Figure> self(this);
  const Vector3 fromScale = transform().localScale();
  const Vector3 fromPos = transform().localPosition();
  std::vector<Vector3> fromBlocks;
  // A missing block still gets an entry, so that the indices match those of pieces.
  for (auto& p : pieces) fromBlocks.push_back(p ? p->transform().localPosition() : Vector3{});
  const float time = cc() ? cc()->animTime : 0;
  float t = 0;
  while (t < time) {
    // With animTime 0.25 and t at 0.1, k is 0.4. An animTime of 0 skips the loop and the figure
    // goes straight to the tray.
    const float k = Mathf::Clamp01(t / time);
    self->transform().SetLocalScale(Vector3::Lerp(fromScale, self->startingScale, k));
    self->transform().SetLocalPosition(Vector3::Lerp(fromPos, self->startingPos, k));
    for (size_t i = 0; i < self->pieces.size(); ++i)
      if (Piece* p = self->pieces[i].get())
        p->transform().SetLocalPosition(Vector3::Lerp(fromBlocks[i], p->initialLocalPos, k));
    t += Time::deltaTime;
    co_await NextFrame{};
  }
  // Exactly back in the tray.
  for (auto& p : self->pieces) {
    if (!p) continue;
    // Blocks get their touch back once the flight is over, not during it.
    p->SetTouchable(true);
    p->transform().SetLocalPosition(p->initialLocalPos);
  }
  self->transform().SetLocalScale(self->startingScale);
  self->transform().SetLocalPosition(self->startingPos);
}

}  // namespace Tetris
