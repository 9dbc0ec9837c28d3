/*
 * Moves its object around the point where it started. Each position is computed afresh from game
 * time and the stored start, so errors never add up over frames.
 */
#include "game/menus/ButtonAnim.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void ButtonAnim::Start() {
  engine::Vector3 p = transform().position();
  initialPos = {p.x, p.y};
  randomRange.x = engine::Random::Range(range.x, range.y);
  randomRange.y = engine::Random::Range(range.x, range.y);
}

void ButtonAnim::Update() { transform().SetPosition(PositionAt(engine::Time::time)); }

engine::Vector3 ButtonAnim::PositionAt(float time) const {
  // Half the span to each side: a span of 0.1 moves the object at most 0.05 from its start.
  float x = initialPos.x - floatSpanX * std::cos(time * speed + randomRange.x) * 0.5f;
  float y = initialPos.y - floatSpanY * std::sin(time * speed + randomRange.y) * 0.5f;
  return {x, y, 0};
}
