/*
 * Derives the angle from the time since Start instead of adding up frame steps, so the swing does
 * not depend on the frame rate.
 */
#include "game/games/action/DinoRace/Arrow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/games/action/DinoRace/TriangleWave.h"

namespace DinoRace {

void Arrow::Start() {
  startTime_ = engine::Time::timeAsDouble;
  transform().SetLocalRotation(-maxAngle);
}

void Arrow::Update() {
  const auto t = static_cast<float>(engine::Time::timeAsDouble - startTime_);
  // With maxAngle 14 the wave spans 0 to 28, shifted to -14 to 14; at 20 degrees a second one
  // sweep takes 1.4 s.
  transform().SetLocalRotation(TriangleWave(t * velocity, 2 * maxAngle) - maxAngle);
}

float Arrow::angle() const { return transform().rotation(); }

}  // namespace DinoRace
