#pragma once
// One block of a figure. A press on it picks the whole figure up by this
// block; the block's x and y are its offset in cells from the figure's
// anchor, the block last touched.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Tetris {

class Figure;

class Piece : public engine::Component {
 public:
  engine::Handle<Figure> figure;
  engine::Handle<engine::SpriteRenderer> sr;
  engine::Handle<engine::BoxCollider2D> col;
  engine::Vector3 initialPos;       // world position in the tray
  engine::Vector3 initialLocalPos;  // the same under the figure, to come back to exactly
  int x = 0, y = 0;

  void Awake() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  // Draws the block at `orderInLayer`, takes its touch area away while the
  // figure is held and makes its offset relative to the block at (newX, newY).
  void DragPiece(int newX, int newY, int orderInLayer);
  void SetTouchable(bool on);
};

}  // namespace Tetris
