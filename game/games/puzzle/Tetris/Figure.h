#pragma once
// A figure of blocks. It lies small in the tray; picked up, it grows to the
// board's size around the held block, and dropped where it does not fit it
// shrinks back to its tray place.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/services/RunHandle.h"

namespace Tetris {

class Cell;
class Controller;
class Piece;

class Figure : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when it wakes
  std::vector<engine::Handle<Piece>> pieces;
  engine::Handle<Cell> boardCell;  // where the anchor block lies while placed
  engine::Vector3 startingPos;     // local, in the tray
  engine::Vector3 startingScale;
  engine::RoutineHandle anim;  // the running grow or shrink
  engine::Vector3 offsetPos;

  void Awake() override;

  void DragFigure(Piece& pieceClicked, int pointerId, engine::Vector2 touch);
  void DropFigure(bool correctly, engine::Handle<Cell> cell = {});

  engine::Routine GrowAnim(engine::Handle<Piece> pieceClicked);
  engine::Routine ShrinkAnim();

 private:
  void StopAnim();
  // Moves every block so the held one is at `target` (world).
  void Pin(const Piece& held, engine::Vector3 target);
};

}  // namespace Tetris
