#pragma once
// Noughts and crosses against the computer. The child always moves first on
// every board; a line of three for the child wins the whole game, one for the
// computer loses it, and a full board without a line is a draw: one round,
// after which the board is cleared and a new one starts.
//
// Cell states are -10 (empty), 0 (the child's) and 1 (the computer's), so the
// sum of a line names what is on it: 0 three child marks, 3 three computer
// marks, -10 two child marks and a gap, -8 two computer marks and a gap.
#include <array>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Level.h"

class Hand;

namespace TicTacToe {

class Controller : public Level {
 public:
  static constexpr int kEmpty = -10;
  static constexpr std::array<std::array<int, 3>, 8> kLines = {{
      {0, 1, 2},
      {3, 4, 5},
      {6, 7, 8},  // rows
      {0, 3, 6},
      {1, 4, 7},
      {2, 5, 8},  // columns
      {0, 4, 8},
      {2, 4, 6},  // diagonals
  }};

  // Scene data.
  std::array<engine::Handle<engine::SpriteRenderer>, 9> spriteCells;
  engine::Sprite player, enemy;
  int probability = 50;  // percent of computer moves that are considered, not random
  Clip drawFX, enemyClick, ownClick;
  engine::Handle<Hand> hand;
  engine::Handle<engine::SkeletonAnimation> anim;
  // The line drawn through a winning three: a hidden model, copied for each
  // line, whose first child carries the stroke. Rows and columns get the
  // straight stroke, diagonals the longer one.
  engine::Handle<engine::GameObject> winLine;
  engine::Sprite straightLine, diagonalLine;

  // Play state.
  std::array<int, 9> cells{};
  std::array<int, 8> cellResults{};
  int currMove = 0;
  bool enemyTurn = false;
  int defenseMove = -10;
  int winMove = -8;
  bool canPlay = false;
  float fallSpeed = 0;

  void Awake() override;

  void PlayerMove(int index);
  bool CheckWinner(int who);
  int FinalCell(int target) const;
  int FindCell(int a, int b, int c) const;
  int RandomCell() const;
  bool IsBoardFull() const;
  // Celebrates a line of three: its marks bounce and a line is drawn through them.
  void Colorize(int a, int b, int c);
  // The computer's pick for its next mark, as the routine makes it.
  int ChooseEnemyCell() const;

  engine::Routine EnemyMove();
  engine::Routine Win(float time);
  engine::Routine Lose(float time);
  engine::Routine CleanBoard();

 protected:
  void Start2() override;
  void Next2() override;
  void Restart2() override;

 private:
  void PlaceMark(int index, int who);
  void DrawLine(int from, int to);
  engine::Vector3 CellPosition(int index) const;
};

}  // namespace TicTacToe
