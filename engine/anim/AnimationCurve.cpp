/*
 * Builds curves from keys and evaluates them at a time. The vector constructor sorts the keys by
 * time and Insert keeps that order, which the binary searches here rely on. autoTangents_ runs
 * parallel to keys_ and marks the keys whose slopes AddKey may recompute, so both must grow
 * together. Evaluate folds the time into the key range with WrapTime, finds the segment that holds
 * it, then blends its two keys by the interpolation mode.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Slope(const Keyframe& a, const Keyframe& b) {
  float dt = b.time - a.time;
  // Two keys at the same time give slope 0 rather than a division by zero.
  return dt > 0 ? (b.value - a.value) / dt : 0;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation mode) : interpolation(mode) {
  // Stable, so keys that share a time keep the order they were given in. Such a pair makes a jump:
  // at that exact time Evaluate starts from the later one.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
  // Tangents passed in count as hand-made, so a later AddKey beside them leaves them alone.
  autoTangents_.assign(keys_.size(), false);
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<Keyframe> points) {
  return Smooth(std::vector<Keyframe>(points));
}

AnimationCurve AnimationCurve::Smooth(std::vector<Keyframe> points) {
  AnimationCurve c(std::move(points), Interpolation::Smooth);
  c.SmoothTangents();
  return c;
}

AnimationCurve AnimationCurve::Linear(std::vector<Keyframe> points) {
  AnimationCurve c(std::move(points), Interpolation::Linear);
  // Tangents along the segments, so switching the curve to Smooth keeps its shape.
  for (size_t i = 0; i < c.keys_.size(); ++i) {
    if (i > 0) c.keys_[i].inTangent = Slope(c.keys_[i - 1], c.keys_[i]);
    if (i + 1 < c.keys_.size()) c.keys_[i].outTangent = Slope(c.keys_[i], c.keys_[i + 1]);
  }
  return c;
}

AnimationCurve AnimationCurve::Step(std::vector<Keyframe> points) {
  return AnimationCurve(std::move(points), Interpolation::Step);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  return Linear(std::vector<Keyframe>{{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// A Hermite segment with tangents 0 and 2 x slope is exactly t squared.
AnimationCurve AnimationCurve::EaseIn(float t0, float v0, float t1, float v1) {
  // From 0 to 10 over 2 seconds the arriving slope is 10 per second; halfway Evaluate gives 5 -
  // 2.5 = 2.5, a quarter of the rise.
  float s = t1 > t0 ? 2 * (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, s, 0}});
}

AnimationCurve AnimationCurve::EaseOut(float t0, float v0, float t1, float v1) {
  float s = t1 > t0 ? 2 * (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, s}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::Insert(const Keyframe& key) {
  // A new key goes after existing keys of the same time.
  auto it =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  // Taken before the insert, which invalidates the iterator.
  int index = static_cast<int>(it - keys_.begin());
  keys_.insert(it, key);
  autoTangents_.insert(autoTangents_.begin() + index, false);
  return index;
}

int AnimationCurve::AddKey(float time, float value) {
  int index = Insert({time, value});
  autoTangents_[index] = true;
  // The neighbours' slopes depend on the new key, so they are redone too, but only where they are
  // automatic.
  for (int i = index - 1; i <= index + 1; ++i)
    if (i >= 0 && i < length() && autoTangents_[i]) AutoTangent(i);
  return index;
}

int AnimationCurve::AddKey(const Keyframe& key) { return Insert(key); }

void AnimationCurve::SmoothTangents() {
  autoTangents_.assign(keys_.size(), true);
  for (int i = 0; i < length(); ++i) AutoTangent(i);
}

// Keys (0,0), (1,1), (3,4) give the middle one 4/3, the slope between its neighbours. With values
// 0, 1, 0 the product of the two rises is -1, so the peak is flat; a level stretch on either side
// gives 0 and is flat too.
void AnimationCurve::AutoTangent(int i) {
  Keyframe& k = keys_[i];
  float t = 0;
  if (i > 0 && i + 1 < length()) {
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i + 1];
    bool extremum = (k.value - a.value) * (b.value - k.value) <= 0;
    if (!extremum && b.time > a.time) t = (b.value - a.value) / (b.time - a.time);
  }
  k.inTangent = k.outTangent = t;
}

float AnimationCurve::WrapTime(float time) const {
  float start = startTime(), end = endTime(), span = end - start;
  // One shared time for all keys leaves no range to wrap in, and fmod by zero would give NaN.
  if (span <= 0) return start;
  // The wrap modes act only strictly outside the keys; a time inside, or exactly on the last key,
  // passes through Clamp unchanged.
  WrapMode mode = time < start ? preWrapMode : time > end ? postWrapMode : WrapMode::Clamp;
  switch (mode) {
    case WrapMode::Clamp: return std::clamp(time, start, end);
    case WrapMode::Loop: {
      float r = std::fmod(time - start, span);
      // fmod keeps the sign of its first argument. With keys over 0..2, time -0.5 gives -0.5,
      // moved up to 1.5.
      if (r < 0) r += span;
      return start + r;
    }
    case WrapMode::PingPong: {
      float r = std::fmod(time - start, 2 * span);
      if (r < 0) r += 2 * span;
      // The second half of the double span runs backwards: over 0..2, time 3 gives 4 - 3 = 1.
      return start + (r <= span ? r : 2 * span - r);
    }
  }
  return time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_[0].value;
  float t = WrapTime(time);
  // The segment [i, i + 1] holding t.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  if (it == keys_.begin()) return keys_.front().value;
  // At the last key's time no key is later, so there is no segment to blend.
  if (it == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float s = (t - a.time) / dt;
  switch (interpolation) {
    case Interpolation::Step: return a.value;
    case Interpolation::Linear: return a.value + (b.value - a.value) * s;
    case Interpolation::Smooth: break;
  }
  // A tangent of infinity holds the value, as editors write stepped keys.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are per second while s runs from 0 to 1, so they are scaled by the segment's length
  // dt.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
