#pragma once
// A fairground race. An arrow swings back and forth over the ball board;
// every tap rolls a ball along it, and a ball that drops into a hole moves
// the child's dinosaur on by the hole's points, while the rival trots across
// at a steady pace. Reaching the winning line first wins; the rival getting
// there first loses, kindly. Balls come from a small reserve that refills
// one at a time.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/frame/Level.h"

class CountDown;
class Hand;

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace DinoRace {

class Arrow;

class Controller : public Level {
 public:
  // Scene data.
  engine::Handle<Arrow> arrow;
  engine::Handle<engine::GameObject> ball;  // the template, kept inactive: a physics body with a circle
  float ballVel = 7;                        // impulse of a throw
  float refillTime = 1.5f;                  // seconds between two refilled balls
  float refillDrop = 0.5f;                  // a refilled ball drops this far into its place
  // Its children are the reserve's pictures; their number is its size.
  engine::Handle<engine::GameObject> reservedParent;
  Clip throwBall, refillSound;
  engine::Handle<Hand> hand;
  engine::Handle<engine::SkeletonAnimation> player;  // "run", "idle"
  float playerMove = 0.55f;                          // world units a point
  float xWin = 4.3f;
  engine::Handle<engine::SkeletonAnimation> enemyDino;  // "slow", "idle"
  float velocity = 0.5f;                                // the rival covers 2 x velocity units a second
  engine::Handle<CountDown> countDown;

  // Play state.
  bool gameStarted = false;
  int reservedBalls = 3;
  engine::RoutineHandle scoringMove;
  int nextScore = 0;

  void Awake() override;
  void OnDestroy() override;

  void StartGame();
  // Rolls a ball along `angle` (radians) if the reserve has one.
  void ThrowBall(float angle);
  void BallInHall(int points);
  engine::Routine RefillBall();
  engine::Routine ScorePoints(int points);
  engine::Routine EnemyMovement();

  int capacity() const;
  // The reserve's picture `index` (the first goes first).
  engine::GameObject* ReservePicture(int index) const;

 protected:
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  void React();  // the dinosaurs' answer to the end of the race
  engine::RoutineHandle refill_;
  std::vector<engine::Vector3> reserveSlots_;  // where each picture rests
};

}  // namespace DinoRace
