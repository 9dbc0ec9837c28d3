#pragma once
// Keyframes for an animator state: curves of position, rotation, scale and
// colour, and stepped keys of the active flag and the picture, each applied
// to the animator's object or to a child found by a relative path, plus
// events at given times. Clips are data (see docs/animation.md) and are
// shared between every animator that plays them.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

namespace engine {

enum class ClipProperty {
  PositionX,
  PositionY,
  Rotation,
  ScaleX,
  ScaleY,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Active,
  Sprite,
};

struct ClipCurve {
  std::string path;  // "" for the animator's own object, else "Child/Grandchild"
  ClipProperty property = ClipProperty::PositionX;
  AnimationCurve curve;
};

// Held values: the key at or before the time wins (before the first key, the first).
struct ClipStepKey {
  float time = 0;
  bool flag = false;    // Active
  std::string picture;  // Sprite
};

struct ClipSteps {
  std::string path;
  ClipProperty property = ClipProperty::Active;
  std::vector<ClipStepKey> keys;
  const ClipStepKey& At(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds; the last key or event unless given
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipSteps> steps;
  std::vector<AnimationEvent> events;  // sorted by time

  // Reads a clip document; problems are logged with the clip's name and the
  // faulty part is skipped.
  static std::shared_ptr<const AnimationClip> FromJson(const nlohmann::json& doc, const std::string& name);
};

}  // namespace engine
