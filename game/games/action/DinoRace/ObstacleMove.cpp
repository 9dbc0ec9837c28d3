#include "game/games/action/DinoRace/ObstacleMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/games/action/DinoRace/TriangleWave.h"

using namespace engine;

namespace DinoRace {

void ObstacleMove::Start() {
  initialY = transform().position().y;
  startTime_ = Time::timeAsDouble;
}

void ObstacleMove::Update() {
  const auto t = static_cast<float>(Time::timeAsDouble - startTime_);
  const Vector3 at = transform().position();
  const Vector2 to{at.x, initialY + TriangleWave(t * velocity, range)};
  // Moved through the physics, so a ball it meets is knocked away rather than overlapped.
  if (Rigidbody2D* body = GetComponent<Rigidbody2D>())
    body->MovePosition(to);
  else
    transform().SetPosition({to.x, to.y, 0});
}

}  // namespace DinoRace
