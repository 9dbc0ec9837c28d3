#pragma once
// The traffic jam. On a small board, vehicles stand in each other's way; each
// slides along its own axis only, dragged by the child, and stops where
// another is in the way (they are physics bodies). Driving the hero's car out
// through the exit solves the layout; a new one follows, and after
// `iterations` solved layouts the game is won. There is no defeat.
//
// One vehicle moves at a time: the one a finger holds, until it has slid onto
// its resting place. Touches on others meanwhile, and every touch while a
// solved layout is being replaced (and after the end), are ignored.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/frame/Level.h"

class Hand;
class ProgressBar;

namespace RushHour {

class RushHourDrag;

class Controller : public Level {
 public:
  // One gesture of the hand's lesson on the start layout: a vehicle (by
  // name) dragged between two world points.
  struct Lesson {
    std::string vehicle;
    engine::Vector3 from, to;
  };

  // Scene data.
  engine::Handle<Hand> hand;
  std::vector<Lesson> lesson;  // the slides that solve the start layout, in order
  engine::Handle<engine::GameObject> startLevel;
  std::vector<engine::Handle<engine::GameObject>> easyLevels, mediumLevels, hardLevels;
  engine::Handle<ProgressBar> bar;
  engine::Handle<engine::GameObject> board;              // layouts are put on it
  engine::Handle<engine::Animator> boardAnim;            // state "Correct"
  engine::Handle<engine::SkeletonAnimation> playerAnim;  // "ok", "idle"
  std::vector<engine::Vector3> cells;                    // where a vehicle's centre may rest
  engine::Vector2 boardMin, boardMax;                    // the board's inside, world units
  float cellSize = 1;
  float carSpeed = 0.15f;  // seconds a released vehicle slides onto its place
  std::vector<Clip> carSounds;
  Clip carLeave;

  // Play state.
  int diff = 1;
  int lastID = 0;
  engine::Handle<engine::GameObject> activeLevel;
  bool newLevel = false;
  size_t lessonStep = 0;
  engine::Handle<RushHourDrag> moving;  // held, or sliding onto its place

  void Awake() override;

  // The exit's notice that the hero's car has reached it.
  void LevelCompleted();
  // Puts a copy of a layout from the pool of that difficulty on the board,
  // never the one drawn last (unless the pool has only that one).
  void NewLevel(int difficulty);
  // The snap point nearest to `pos` (z counts; on a tie the earlier one).
  engine::Vector3 GetClosestCell(engine::Vector3 pos) const;
  // The same among the points the test accepts.
  engine::Vector3 GetClosestCell(engine::Vector3 pos, const std::function<bool(engine::Vector3)>& accepts) const;
  void StartCarSound();

  // A press on a vehicle: whether it may follow that finger now.
  bool Grab(RushHourDrag& vehicle);
  // The vehicle was let go; it slides onto its place.
  void Released(RushHourDrag& vehicle);
  // The vehicle rests on its place: another may move.
  void Settled(RushHourDrag& vehicle);

 protected:
  void Start2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;

 private:
  engine::Routine NextRound();
  engine::GameObject* PutOnBoard(const engine::Handle<engine::GameObject>& layout);
  void ShowLesson();
};

}  // namespace RushHour
