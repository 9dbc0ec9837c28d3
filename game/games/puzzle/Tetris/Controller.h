#pragma once
// Fill the board with figures. The figures of a layout lie small in a tray;
// the child drags one onto the board, where it grows to board size and, if
// every block lands on a free cell, snaps into place. A covered board is a
// round; after `iterations` rounds the game is won. There is no defeat.
//
// Layouts come from templates (figure i is child i, each figure holds its
// blocks); each template covers a board of its own size exactly, and the
// scene has one board for each size.
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/drawables/Sprite.h"
#include "game/frame/Level.h"

class Hand;
class ProgressBar;

namespace Tetris {

class Cell;
class Figure;
class Piece;

class Controller : public Level {
 public:
  // A board of one size: its object, its cells (the cell at (x, y) is at
  // x + y * side) and the distance between neighbouring cells.
  struct Board {
    engine::Handle<engine::GameObject> object;
    std::vector<engine::Handle<Cell>> cells;
    float cellDistance = 1;
  };

  // Scene data.
  engine::Handle<Hand> hand;
  engine::Handle<ProgressBar> progressBar;
  std::vector<engine::Handle<Cell>> cells;  // the board in play
  std::vector<engine::Handle<engine::GameObject>> levels;
  std::vector<engine::Sprite> colors;
  float cellDistance = 1;
  Clip putPiece;
  bool waitingIteration = false;
  int size = 0;
  engine::Handle<engine::GameObject> board;
  float animTime = 0.25f;
  engine::Handle<engine::SkeletonAnimation> anim;
  std::vector<Board> boards;

  // Play state.
  engine::Handle<engine::GameObject> currLvl;
  engine::Handle<Cell> cellHover;
  engine::Handle<Figure> currFigure;
  engine::Handle<Piece> figurePiece;
  engine::Vector2 offset;
  int orderInLayer = 3;
  std::vector<int> lvlsDone;
  int dragPointer = 0;  // the finger holding the figure
  engine::Vector2 touchPoint;
  bool touchEnded = false;

  void Awake() override;

  void LoadLevel();
  bool LevelDone(int index) const;
  Cell* GetCell(int x, int y) const;
  bool CheckPiecesInBoard() const;
  void BlockCells(const Cell& cell, bool block);
  bool CheckGameCompleted() const;
  int DraggingFigure(Figure& figure, Cell* cell, Piece& pieceClicked, int pointerId, engine::Vector2 touch);
  // The held block's finger moved or lifted.
  void TouchMoved(const Piece& piece, int pointerId, engine::Vector2 touch, bool ended);
  engine::Routine NextLvl();

  // Number of blocks in template `index`: its board has as many cells.
  int BlocksIn(int index) const;

 protected:
  void Start2() override;
  void Update2() override;
  void Next2() override;
  void Restart2() override;

 private:
  void Drop(Piece& held);
  void BoardDone();
  // The cell under the held block: the first cell the short upward ray meets.
  Cell* CellUnder(const Piece& held) const;
  void UseBoardFor(int templateIndex);
  bool PointerHeld() const;
};

}  // namespace Tetris
