#include "tests/game/soak/Monkey.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace soak {
namespace {

using engine::Random;

constexpr float kWidth = 1334, kHeight = 750;

engine::Vector2 AnyPoint() { return {Random::Range(0.0f, kWidth), Random::Range(0.0f, kHeight)}; }

// The debugging keys every game may read, and the back key.
constexpr std::array kKeys = {engine::Key::Escape, engine::Key::W, engine::Key::L,
                              engine::Key::P,      engine::Key::R, engine::Key::Space};

}  // namespace

void Monkey::Play(std::int64_t frames) {
  const std::int64_t end = engine::Time::frameCount + frames;
  while (engine::Time::frameCount < end) Act();
}

void Monkey::Act() {
  // Taps are what children do most; keys are rare, since W and L end a play.
  const int roll = Random::Range(0, 100);
  if (roll < 50) {
    h_.Tap(AnyPoint());
  } else if (roll < 65) {
    h_.Drag(AnyPoint(), AnyPoint(), Random::Range(0.05f, 0.6f));
  } else if (roll < 75) {
    const engine::Vector2 at = AnyPoint();
    h_.Press(at);
    h_.Step(Random::Range(5, 60));
    h_.Release(at);
  } else if (roll < 80) {
    h_.Key(kKeys[static_cast<size_t>(Random::Range(0, static_cast<int>(kKeys.size())))]);
  } else {
    h_.Step(Random::Range(1, 30));
  }
}

}  // namespace soak
