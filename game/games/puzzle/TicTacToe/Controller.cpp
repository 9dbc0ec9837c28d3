/*
 * Plays the rounds of the game, with enemyTurn passing the move back and forth. PlayerMove places
 * the child's mark and sets the flag; the EnemyMove routine waits for it, answers and clears it.
 * After each mark CheckWinner refreshes the line sums, from which the computer then picks its next
 * cell. A line of three leads to Win or Lose, while a full board goes through CleanBoard, which
 * empties it and calls Start2 again.
 */
#include "game/games/puzzle/TicTacToe/Controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/puzzle/TicTacToe/Cell.h"
#include "game/progress/Main.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace TicTacToe {
namespace {

void PlayState(SpriteRenderer& cell, const char* state) {
  if (auto* animator = cell.gameObject().GetComponent<Animator>()) animator->Play(state);
}

}  // namespace

void Controller::Awake() {
  Cell::cc() = Handle<Controller>(this);
  canPlay = true;
}

void Controller::Start2() {
  currMove = 0;
  // Zero stands for a child's mark, so a merely zeroed array would read as a board full of them.
  cells.fill(kEmpty);
  cellResults.fill(0);
  StartRoutine(EnemyMove());
  if (Hand* h = hand.get()) h->ClickWorld(CellPosition(4));
}

// Updates the state and the picture together. Both are needed: line sums and free cells are read
// from `cells`, but IsBoardFull looks at the sprites.
void Controller::PlaceMark(int index, int who) {
  SpriteRenderer* cell = spriteCells[static_cast<size_t>(index)].get();
  cells[static_cast<size_t>(index)] = who;
  if (!cell) return;
  cell->sprite = who == 0 ? player : enemy;
  PlayState(*cell, "Appear");
}

void Controller::PlayerMove(int index) {
  if (index < 0 || index >= 9) return;
  // While enemyTurn is set the child cannot place a second mark before the computer has answered.
  if (cells[static_cast<size_t>(index)] != kEmpty || enemyTurn) return;
  PlaceMark(index, 0);
  ++currMove;
  if (CheckWinner(0)) {
    StartRoutine(Win(1.5f));
  } else {
    // Set only when the child has not won; after a win the computer's routine just goes on
    // waiting. On a full board the flag also keeps moves out until CleanBoard clears it.
    enemyTurn = true;
    if (IsBoardFull()) {
      Log::Info("BOARD IS FULL");
      Next();
    }
  }
  if (Hand* h = hand.get(); h && h->enabled()) h->gameObject().SetActive(false);
}

// Goes through all eight lines even after a hit, because FinalCell needs every sum fresh and one
// mark can complete two lines at once. Three marks of `who` add up to 3 * who, and no mix with
// empty cells reaches 0 or 3.
bool Controller::CheckWinner(int who) {
  bool won = false;
  for (size_t line = 0; line < kLines.size(); ++line) {
    const auto& l = kLines[line];
    cellResults[line] =
        cells[static_cast<size_t>(l[0])] + cells[static_cast<size_t>(l[1])] + cells[static_cast<size_t>(l[2])];
    if (cellResults[line] == 3 * who) {
      Colorize(l[0], l[1], l[2]);
      won = true;
    }
  }
  return won;
}

// Gives the gap in the first line with the wanted sum, or -1. With cells 0 and 1 the child's and 2
// empty, the top row adds up to -10, so a target of -10 returns 2. The sums are those of the last
// CheckWinner call.
int Controller::FinalCell(int target) const {
  for (size_t line = 0; line < kLines.size(); ++line)
    if (cellResults[line] == target) return FindCell(kLines[line][0], kLines[line][1], kLines[line][2]);
  return -1;
}

int Controller::FindCell(int a, int b, int c) const {
  if (cells[static_cast<size_t>(a)] == kEmpty) return a;
  if (cells[static_cast<size_t>(b)] == kEmpty) return b;
  // Needs no test: the sums searched for, -8 and -10, occur only with exactly one gap, so if it is
  // neither a nor b it must be c.
  return c;
}

int Controller::RandomCell() const {
  if (std::find(cells.begin(), cells.end(), kEmpty) == cells.end()) return -1;  // never loop on a full board
  for (;;) {
    int i = Random::Range(0, static_cast<int>(spriteCells.size()));
    if (cells[static_cast<size_t>(i)] == kEmpty) return i;
  }
}

// Goes by the pictures: a cell without a renderer or with an empty sprite makes the board count as
// not full.
bool Controller::IsBoardFull() const {
  return std::all_of(spriteCells.begin(), spriteCells.end(), [](const Handle<SpriteRenderer>& cell) {
    const SpriteRenderer* sr = cell.get();
    return sr && !sr->sprite.empty();
  });
}

// With probability 50, about half of the moves look for a line to finish first and then for one of
// the child's to block. The other half, and those that find neither, take a random free cell.
int Controller::ChooseEnemyCell() const {
  int r = Random::Range(0, 100);
  Log::Info(std::to_string(r));
  int cell = -1;
  if (r < probability) {
    cell = FinalCell(winMove);
    if (cell == -1) cell = FinalCell(defenseMove);
  }
  if (cell == -1) cell = RandomCell();
  return cell;
}

void Controller::Colorize(int a, int b, int c) {
  for (int i : {a, b, c})
    if (SpriteRenderer* cell = spriteCells[static_cast<size_t>(i)].get()) PlayState(*cell, "WinBucle");
  DrawLine(a, c);
}

void Controller::DrawLine(int from, int to) {
  GameObject* model = winLine.get();
  if (!model || model->transform().childCount() == 0) return;
  const Vector3 start = CellPosition(from), end = CellPosition(to);
  // Columns are index % 3 and rows index / 3. From 0 to 8 both differ, so it is a diagonal; from 3
  // to 5 the row is the same.
  const bool diagonal = from % 3 != to % 3 && from / 3 != to / 3;
  GameObject& line = Instantiate(*model, model->transform().parent());
  line.name = model->name;
  line.transform().SetPosition((start + end) * 0.5f);
  line.transform().SetLocalRotation(std::atan2(end.y - start.y, end.x - start.x) * 180 / std::numbers::pi_v<float>);
  // The stroke grows from the line's first cell: its pivot is its left end.
  Transform* stroke = line.transform().GetChild(0);
  if (auto* sr = stroke ? stroke->gameObject().GetComponent<SpriteRenderer>() : nullptr) {
    sr->sprite = diagonal ? diagonalLine : straightLine;
    // The line object lies midway between the two end cells, so starting the stroke half its width
    // back centres it there.
    stroke->SetLocalPosition({-sr->sprite.size().x / 2, 0, 0});
  }
  line.SetActive(true);
}

Routine Controller::EnemyMove() {
  Handle<Controller> self(this);
  // Allows four answers a board: after the fourth, currMove is 4 and the loop ends, since the
  // child's fifth mark fills the ninth cell.
  while (self->currMove <= 3) {
    // Polled rather than an Until{lambda}: GCC 12 destroys the temporaries of
    // that co_await expression twice.
    while (!self->enemyTurn) co_await NextFrame{};
    co_await Seconds{0.5};
    int index = self->ChooseEnemyCell();
    if (index < 0) co_return;
    self->PlaceMark(index, 1);
    ManagerSound::PlayEffect(self->enemyClick);
    bool lost = self->CheckWinner(1);
    self->enemyTurn = false;
    if (lost) {
      self->StartRoutine(self->Lose(1.5f));
    } else if (self->IsBoardFull()) {
      Log::Info("BOARD IS FULL");
      self->Next();
    }
  }
}

Routine Controller::Win(float time) {
  // Cells check canPlay on every press, so this stops further moves while the celebration runs.
  canPlay = false;
  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(150, CellPosition(4), true);
  if (Main* main = Main::Instance()) main->OnAnswerGoodLevel(this, true);
  if (SkeletonAnimation* a = anim.get()) {
    a->SetAnimation(0, "ok", false);
    a->AddAnimation(0, "idle", true, 0);
  }
  co_await Seconds{static_cast<double>(time)};
  End(true);
}

Routine Controller::Lose(float time) {
  canPlay = false;
  if (Main* main = Main::Instance()) main->OnAnswerWrongLevel(this, true);
  if (SkeletonAnimation* a = anim.get()) a->SetAnimation(0, "wrong", false);
  co_await Seconds{static_cast<double>(time)};
  End(false);
  enemyTurn = false;
}

void Controller::Next2() { StartRoutine(CleanBoard()); }

Routine Controller::CleanBoard() {
  Handle<Controller> self(this);
  ManagerSound::PlayEffect(drawFX);
  co_await Seconds{1.0};
  for (auto& cell : self->spriteCells)
    if (cell)
      if (Cell* c = cell->gameObject().GetComponent<Cell>()) c->StartRoutine(c->FallAnim());
  co_await Seconds{2.0};
  // FallAnim lasts the same 2 s and may not have finished yet, so the cells are put back here as
  // well. The empty sprite is what makes IsBoardFull see a free cell again.
  for (auto& cell : self->spriteCells) {
    if (!cell) continue;
    cell->sprite = Sprite{};
    cell->color = Color::White();
    if (Cell* c = cell->gameObject().GetComponent<Cell>()) cell->transform().SetLocalPosition(c->startPos);
  }
  // The new board's computer must wait for the child's first mark: the
  // child's last mark of the old board left the hand-over set, so clear it
  // before the new board's routine first looks at it.
  self->enemyTurn = false;
  // Must come before Start2, which starts the new board's EnemyMove; the other way round, that
  // routine would be stopped too.
  self->StopAllRoutines();
  self->Start2();
}

void Controller::Restart2() {
  auto reload = [] { ManagerScenes::LoadScene("Tic-Tac-Toe"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

// A cell without a renderer yields the origin, so callers can use the result without a check.
Vector3 Controller::CellPosition(int index) const {
  const SpriteRenderer* cell = spriteCells[static_cast<size_t>(index)].get();
  return cell ? cell->transform().position() : Vector3{};
}

}  // namespace TicTacToe
