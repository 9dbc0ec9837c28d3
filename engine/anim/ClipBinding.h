#pragma once
// A clip tied to the objects it moves: each path is looked up once below the
// animator's object, with the components its properties need, and Apply
// writes the clip's values at a time into them. Position goes to a
// RectTransform's anchoredPosition (design pixels, y down) when the target
// has one, else to the local position (world units); colour goes to a
// SpriteRenderer, a Graphic (Image, Text) or a SkeletonAnimation.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class RectTransform;
class SkeletonAnimation;
class SpriteRenderer;

class ClipBinding {
 public:
  using Report = std::function<void(const std::string& problem)>;

  // Problems (a missing child, a colour without anything to tint) go to
  // `report`, which logs them once.
  void Bind(const AnimationClip& clip, GameObject& root, const Report& report);
  void Apply(float time) const;
  bool bound() const { return clip_ != nullptr; }
  const AnimationClip* clip() const { return clip_; }

 private:
  struct Target {
    std::string path;
    Handle<GameObject> object;
    Handle<RectTransform> rect;
    Handle<SpriteRenderer> sprite;
    Handle<Graphic> graphic;
    Handle<Image> image;
    Handle<SkeletonAnimation> skeleton;
  };
  struct BoundCurve {
    int target;
    const ClipCurve* curve;
  };
  struct BoundSteps {
    int target;
    const ClipSteps* steps;
  };
  int TargetFor(const std::string& path, GameObject& root, const Report& report);
  void ApplyCurve(const Target& t, ClipProperty property, float value) const;
  void ApplySteps(const Target& t, ClipProperty property, const ClipStepKey& key) const;

  const AnimationClip* clip_ = nullptr;
  std::vector<Target> targets_;
  std::vector<BoundCurve> curves_;
  std::vector<BoundSteps> steps_;
};

}  // namespace engine
