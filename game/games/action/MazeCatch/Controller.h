#pragma once
// Catching glimmets in a maze. The hero hangs on a spring: while the child
// holds a finger down, the spring's far end is put towards the finger (never
// nearer than minSpringDistance nor further than maxSpringDistance), and the
// physics pulls the hero after it; the maze's walls stop it. A glimmet the
// hero touches while it wanders is caught: it flies in an arc into the box.
// Three catches clear a maze; after `iterations` mazes, each a different
// template, the game is won. There is no defeat.
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/frame/Level.h"

class Hand;
class ProgressBar;

namespace engine {
class Animator;
class Rigidbody2D;
class SpringJoint2D;
}  // namespace engine

namespace MazeCatch {

class MazeGrumble;

class Controller : public Level {
 public:
  static constexpr int kCatchesPerMaze = 3;

  // Scene data.
  engine::Handle<Hand> hand;                               // removed for good at the first touch
  std::vector<engine::Handle<engine::GameObject>> levels;  // the maze templates, kept inactive
  engine::Handle<engine::Rigidbody2D> player;              // tag "Player"; its first child is its picture
  engine::Handle<engine::Rigidbody2D> springAnchor;        // the spring's far end (a kinematic body)
  float minSpringDistance = 0.2f, maxSpringDistance = 1.2f;
  std::vector<engine::Handle<MazeGrumble>> compies;  // the glimmets, reused in every maze
  float compySpeed = 1;                              // world units per second
  engine::Vector2 compySize{0.6f, 0.6f};             // the box a glimmet probes its corridors with
  uint32_t compyLayer = 0;                           // what blocks a glimmet: the walls
  engine::Handle<engine::Animator> boxAnim;          // the collection box, state "Collect"
  float compyAnimTime = 1;                           // seconds of a caught glimmet's flight
  // The flight passes halfway across at offsetY above its start when the box
  // is lower, below it otherwise (a negative offsetY bows the other way).
  float offsetY = 0.6f;
  engine::AnimationCurve movingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve accelerar = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Handle<ProgressBar> progressBar;
  float mazePause = 2.5f;  // seconds between a cleared maze and the next
  Clip catchSound, collectSound;

  // Play state.
  engine::Handle<engine::GameObject> currLvl;  // the maze on screen: a copy of one template
  int glimmetCount = 0;                        // glimmets of this maze in the box
  std::vector<int> mazeIndexUsed;              // the template of each round, -1 before it is drawn
  bool playing = false;                        // the finger steers only while it is set

  void Awake() override;

  // Draws a template no earlier round used and puts a copy of it on screen.
  void SelectLevel();
  // Whether an earlier round of this play used template `index`.
  bool RepeatedMaze(int index) const;
  // The new maze's starts: the hero and the spring's end, and each glimmet.
  void SetPositions(engine::Vector2 playerPos, const std::vector<engine::Vector2>& glimmetsPos);
  void CatchGlimmet(MazeGrumble& glimmet);
  engine::Routine NextLevelRoutine();

  // Where the spring's far end goes for a finger at `finger`.
  engine::Vector2 AnchorFor(engine::Vector2 finger) const;

 protected:
  void Start2() override;
  void Update2() override;
  void Next2() override;
  void Restart2() override;

 private:
  // `maze` is the serial of the maze the catch counts for, -1 for none.
  engine::Routine Flight(engine::Handle<MazeGrumble> glimmet, int maze);
  void Collected(MazeGrumble& glimmet, int maze);
  engine::SpringJoint2D* Spring() const;
  void ShowHero(bool shown);

  int mazeSerial_ = 0;  // counts the mazes put on screen
};

}  // namespace MazeCatch
