/*
 * Passes touches on a block to the figure and the controller, and keeps the block's cell offset up
 * to date. A press goes to the figure's DragFigure; moves and the release go to the controller's
 * TouchMoved.
 */
#include "game/games/puzzle/Tetris/Piece.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/puzzle/Tetris/Controller.h"
#include "game/games/puzzle/Tetris/Figure.h"

using namespace engine;

namespace Tetris {

void Piece::Awake() {
  figure = Handle<Figure>(gameObject().GetComponentInParent<Figure>());
  sr = Handle<SpriteRenderer>(gameObject().GetComponent<SpriteRenderer>());
  col = Handle<BoxCollider2D>(gameObject().GetComponent<BoxCollider2D>());
  initialPos = transform().position();
  initialLocalPos = transform().localPosition();
}

void Piece::OnPointerDown(const PointerEventData& data) {
  Figure* f = figure.get();
  Controller* c = Figure::cc().get();
  // One figure at a time: a second finger on another figure is ignored.
  if (!f || !c || c->figurePiece || c->waitingIteration || c->gameFinished) return;
  f->DragFigure(*this, data.pointerId, data.worldPosition);
  // Only a block that the controller now names as the held one becomes the anchor with offset (0,
  // 0); otherwise its offset stays as it was.
  if (c->figurePiece.get() != this) return;
  x = 0;
  y = 0;
}

void Piece::OnPointerDrag(const PointerEventData& data) {
  if (Controller* c = Figure::cc().get()) c->TouchMoved(*this, data.pointerId, data.worldPosition, false);
}

void Piece::OnPointerUp(const PointerEventData& data) {
  if (Controller* c = Figure::cc().get()) c->TouchMoved(*this, data.pointerId, data.worldPosition, true);
}

// With the touched block at (1, -1), a block at (0, 0) becomes (-1, 1). Sorting order and touch
// area are set before the early return, so the touched block gets them too.
void Piece::DragPiece(int newX, int newY, int orderInLayer) {
  if (SpriteRenderer* s = sr.get()) s->sortingOrder = orderInLayer;
  SetTouchable(false);
  if (x == newX && y == newY) return;  // the touched block: the caller makes it the anchor
  x -= newX;
  y -= newY;
}

void Piece::SetTouchable(bool on) {
  if (BoxCollider2D* c = col.get()) c->SetEnabled(on);
}

}  // namespace Tetris
