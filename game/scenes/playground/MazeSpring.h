#pragma once
// The maze's touch pad. A buddy in the maze hangs on a spring to a world
// point; while a finger is down on the maze the point follows the finger,
// otherwise it wanders along the corridors on its own. A line shows the
// spring and a sparkle marks the point.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class LineRenderer;
class SpringJoint2D;
}  // namespace engine

namespace playground {

class MazeSpring : public engine::Component {
 public:
  engine::Handle<engine::SpringJoint2D> spring;
  engine::Handle<engine::LineRenderer> line;
  engine::Handle<engine::GameObject> marker;
  // The wandering path, visited there and back.
  std::vector<engine::Vector2> path;
  float wanderSpeed = 1.4f;  // world units per second

  void Start() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerDrag(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

  bool held() const { return held_; }
  engine::Vector2 target() const { return target_; }

 private:
  void Wander(float dt);
  void SetTarget(engine::Vector2 p);

  engine::Vector2 target_;
  bool held_ = false;
  size_t next_ = 1;
  int direction_ = 1;
};

}  // namespace playground
