#pragma once
// The small value types a ParticleSystem is set up with: values drawn from a
// range at each particle's birth, colours likewise, curves and gradients of
// a few linear keys over a particle's life (0 at birth, 1 at death), and
// bursts.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

// A constant, or a value drawn uniformly from [min, max] (both included).
struct ParticleRange {
  float min = 0, max = 0;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads as one
  constexpr ParticleRange(float low, float high) : min(low), max(high) {}
  // A constant draws nothing, so adding one does not change other draws.
  float Draw() const { return min == max ? min : Random::Range(min, max); }
};

// A colour, or a blend between two drawn uniformly.
struct ParticleColorRange {
  Color min = Color::White(), max = Color::White();
  constexpr ParticleColorRange() = default;
  constexpr ParticleColorRange(Color constant) : min(constant), max(constant) {}  // NOLINT
  constexpr ParticleColorRange(Color a, Color b) : min(a), max(b) {}
  Color Draw() const { return min == max ? min : Color::Lerp(min, max, Random::Value()); }
};

// A multiplier over a particle's life; no keys means 1 throughout.
struct ParticleCurve {
  struct Key {
    float time = 0;  // 0..1 of the life
    float value = 1;
  };
  std::vector<Key> keys;  // in time order

  static ParticleCurve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }
  float Evaluate(float t) const {
    if (keys.empty()) return 1;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
      if (t <= keys[i].time) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        float span = b.time - a.time;
        return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
      }
    return keys.back().value;
  }
};

// A tint over a particle's life; no keys means white throughout.
struct ParticleGradient {
  struct Key {
    float time = 0;
    Color color = Color::White();
  };
  std::vector<Key> keys;

  static ParticleGradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }
  // From `color` to the same colour fully transparent.
  static ParticleGradient FadeOut(Color color = Color::White()) {
    return Between(color, {color.r, color.g, color.b, 0});
  }
  Color Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i)
      if (t <= keys[i].time) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        float span = b.time - a.time;
        return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
      }
    return keys.back().color;
  }
};

// `count` particles at `time` seconds into each cycle of the system, repeated
// `cycles` times `interval` seconds apart.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
};

}  // namespace engine
