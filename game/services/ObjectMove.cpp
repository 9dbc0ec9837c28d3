/*
 * Moves its object a little each frame, scaled by frame time so the speed does not depend on the
 * frame rate.
 */
#include "game/services/ObjectMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

engine::Vector3 ObjectMove::Normalized(engine::Vector3 v) {
  float length = v.Length();
  return length > 0.00001f ? v / length : engine::Vector3{};
}

void ObjectMove::Start() {
  // With unit length, velocity alone sets the speed.
  direction = Normalized(direction);
  velocity = engine::Random::Range(velocityRange.min, velocityRange.max);
}

void ObjectMove::Update() { transform().Translate(direction * velocity * engine::Time::deltaTime); }
