#pragma once
// A float over time given by keys. Between two keys the value follows either
// a straight line (Linear), a cubic Hermite through the keys' tangents
// (Smooth), or holds the earlier key (Step). Outside the keys' range the
// curve clamps to its end values, loops, or ping-pongs.
//
// Keys added without tangents get automatic ones: flat at the two ends, and
// the slope between the neighbours inside, flattened where the key is a
// peak or a dip so that the curve never overshoots its keys.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes (value per second) arriving at and leaving the key; used by Smooth.
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  enum class Interpolation { Linear, Smooth, Step };
  enum class WrapMode { Clamp, Loop, PingPong };

  AnimationCurve() = default;
  // Keys with the tangents they carry.
  explicit AnimationCurve(std::vector<Keyframe> keys, Interpolation mode = Interpolation::Smooth);

  // Keys from (time, value) points with automatic tangents.
  static AnimationCurve Smooth(std::initializer_list<Keyframe> points);
  static AnimationCurve Smooth(std::vector<Keyframe> points);
  static AnimationCurve Linear(std::vector<Keyframe> points);
  static AnimationCurve Step(std::vector<Keyframe> points);
  // Two-key helpers, over [t0, t1] from v0 to v1.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
  // Starts slowly and arrives fast (t squared on 0..1), and the reverse.
  static AnimationCurve EaseIn(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
  static AnimationCurve EaseOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
  static AnimationCurve Constant(float t0, float t1, float value);

  float Evaluate(float time) const;

  // Adds a key in time order with automatic tangents (and recomputes the
  // automatic tangents of its neighbours); returns its index.
  int AddKey(float time, float value);
  // Adds a key with the tangents it carries.
  int AddKey(const Keyframe& key);
  // Recomputes every key's tangents automatically.
  void SmoothTangents();

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  Interpolation interpolation = Interpolation::Smooth;
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  int Insert(const Keyframe& key);
  void AutoTangent(int index);
  float WrapTime(float time) const;

  std::vector<Keyframe> keys_;
  std::vector<bool> autoTangents_;
};

}  // namespace engine
