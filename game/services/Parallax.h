#pragma once
// An endlessly scrolling scenery layer: the layer and a copy of it, one tile
// length behind, travel along `direction`; each time a tile length has gone
// by, the tile in front jumps behind the other, so the strip never shows a
// gap. A Relative layer takes its speed from another layer.
//
// isMoving and speedScale are shared by every layer of every scene; they
// start afresh (moving, scale 1) with each engine run.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class Parallax : public engine::Component {
 public:
  enum class Type { Relative = 0, Standalone = 1 };

  static bool isMoving();
  static void SetMoving(bool moving);
  static float speedScale();
  static void SetSpeedScale(float scale);

  Type type = Type::Standalone;
  engine::Handle<Parallax> relativeTo;
  float relativeSpeed = 1.2f;
  float speed = 2;
  engine::Vector3 direction{1, 0, 0};
  engine::Vector2 spacing;
  bool ready = false;
  float speed_abs = 0;
  float duration = 0;
  engine::Vector3 offsetPos;

  void Start() override;
  // Works out the speed and tile length, lays the copy and starts moving;
  // once only.
  void Prepare();
  void StopParallax();

  // The tile laid behind this one.
  engine::GameObject* copy() const { return copy_.get(); }

 private:
  engine::Routine Move();

  engine::Handle<engine::GameObject> copy_;
  engine::RoutineHandle routine_;
  bool preparing_ = false;
};
