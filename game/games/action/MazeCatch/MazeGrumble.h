#pragma once
// A glimmet: it runs straight along a corridor until it bumps into a wall,
// then steps back a little and runs off along a free corridor, chosen at
// random. The hero catches it by touching it while it runs; a glimmet
// standing still (boxed in, trying each frame) cannot be caught.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/services/RunHandle.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace MazeCatch {

class Controller;

class MazeGrumble : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when it wakes
  // How far ahead a glimmet looks for a wall in each direction.
  static constexpr float kProbeDistance = 0.75f;

  engine::Handle<engine::Rigidbody2D> body;
  engine::Handle<engine::CircleCollider2D> col;    // its trigger area
  engine::Handle<engine::SpriteRenderer> picture;  // turned and mirrored to face its way
  engine::Vector2 currDirection;                   // the velocity it was last given
  std::vector<engine::Vector2> avariableDir;       // free directions, rebuilt at each choice
  bool caught = false;                             // on its way to the box

  void OnEnable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // Picks a free direction and runs that way; false (and no change) when
  // every direction is blocked.
  bool SetGlimmetDir();
  // Stands at `at`, ready to run from the next frame.
  void Place(engine::Vector2 at);
  bool moving() const { return currDirection.SqrLength() > 0; }

 private:
  void Stop();
  void Face(engine::Vector2 direction);
  bool seeking_ = false;  // still looking for a way to run
  int waitFrames_ = 0;    // frames before the first look
};

}  // namespace MazeCatch
