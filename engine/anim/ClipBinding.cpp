/*
 * Ties a clip to live objects and writes its values into them. Bind turns each curve's and step
 * list's path into an index into a shared target table, and keeps only those with something to
 * write to. Apply then evaluates the kept curves and steps at a given time and hands each value to
 * its target. The binding stores plain pointers into the clip, so the clip must outlive it and its
 * curve and step lists must stay put. Objects and components are held by handle and looked up
 * again at every write.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool IsColor(ClipProperty p) {
  return p == ClipProperty::ColorR || p == ClipProperty::ColorG || p == ClipProperty::ColorB ||
         p == ClipProperty::ColorA;
}

void SetChannel(Color& c, ClipProperty p, float v) {
  switch (p) {
    case ClipProperty::ColorR: c.r = v; break;
    case ClipProperty::ColorG: c.g = v; break;
    case ClipProperty::ColorB: c.b = v; break;
    case ClipProperty::ColorA: c.a = v; break;
    default: break;
  }
}

std::string Where(const std::string& path) { return path.empty() ? "its own object" : "'" + path + "'"; }

}  // namespace

// Returns an index rather than a pointer because targets_ may move as it grows. A path that finds
// no child still gets an entry, with an empty object, so several curves on it cause a single
// report per Bind.
int ClipBinding::TargetFor(const std::string& path, GameObject& root, const Report& report) {
  for (size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].path == path) return static_cast<int>(i);
  Target t;
  t.path = path;
  if (path.empty()) {
    t.object = root;
  } else if (Transform* child = root.transform().Find(path)) {
    t.object = child->gameObject();
  } else {
    report("clip '" + clip_->name + "' animates '" + path + "', which is not a child");
  }
  if (GameObject* o = t.object.get()) {
    t.rect = o->GetComponent<RectTransform>();
    t.sprite = o->GetComponent<SpriteRenderer>();
    t.graphic = o->GetComponent<Graphic>();
    t.image = o->GetComponent<Image>();
    t.skeleton = o->GetComponent<SkeletonAnimation>();
  }
  targets_.push_back(std::move(t));
  return static_cast<int>(targets_.size()) - 1;
}

void ClipBinding::Bind(const AnimationClip& clip, GameObject& root, const Report& report) {
  // Set before the loops because TargetFor names the clip through clip_ when it reports a missing
  // child.
  clip_ = &clip;
  targets_.clear();
  curves_.clear();
  steps_.clear();
  for (const ClipCurve& c : clip.curves) {
    int t = TargetFor(c.path, root, report);
    // This reference holds only until the next TargetFor call, which may add a target.
    const Target& target = targets_[t];
    if (!target.object) continue;
    if (IsColor(c.property) && !target.sprite && !target.graphic && !target.skeleton) {
      report("clip '" + clip.name + "' colours " + Where(c.path) +
             ", which has no SpriteRenderer, Image, Text or SkeletonAnimation");
      continue;
    }
    curves_.push_back({t, &c});
  }
  for (const ClipSteps& s : clip.steps) {
    int t = TargetFor(s.path, root, report);
    const Target& target = targets_[t];
    if (!target.object) continue;
    if (s.property == ClipProperty::Sprite && !target.sprite && !target.image) {
      report("clip '" + clip.name + "' sets the picture of " + Where(s.path) +
             ", which has no SpriteRenderer or Image");
      continue;
    }
    steps_.push_back({t, &s});
  }
}

void ClipBinding::ApplyCurve(const Target& t, ClipProperty p, float v) const {
  // The object can go away after Bind; its curves then do nothing.
  GameObject* o = t.object.get();
  if (!o) return;
  Transform& tr = o->transform();
  switch (p) {
    case ClipProperty::PositionX:
    case ClipProperty::PositionY:
      if (RectTransform* rt = t.rect.get()) {
        (p == ClipProperty::PositionX ? rt->anchoredPosition.x : rt->anchoredPosition.y) = v;
      } else {
        // Only one axis is keyed, so the position is read first and the other coordinates are
        // written back unchanged.
        Vector3 pos = tr.localPosition();
        (p == ClipProperty::PositionX ? pos.x : pos.y) = v;
        tr.SetLocalPosition(pos);
      }
      break;
    case ClipProperty::Rotation: tr.SetLocalRotation(v); break;
    case ClipProperty::ScaleX:
    case ClipProperty::ScaleY: {
      Vector3 s = tr.localScale();
      (p == ClipProperty::ScaleX ? s.x : s.y) = v;
      tr.SetLocalScale(s);
      break;
    }
    case ClipProperty::ColorR:
    case ClipProperty::ColorG:
    case ClipProperty::ColorB:
    case ClipProperty::ColorA:
      // The first kind found takes the colour: a target with both a SpriteRenderer and a Graphic
      // has only the SpriteRenderer tinted.
      if (SpriteRenderer* sr = t.sprite.get()) {
        SetChannel(sr->color, p, v);
      } else if (Graphic* g = t.graphic.get()) {
        SetChannel(g->color, p, v);
      } else if (SkeletonAnimation* sk = t.skeleton.get()) {
        // The skeleton's tint is reached through a getter and setter, so one channel is changed in
        // a copy and the whole colour put back.
        Color c = sk->GetColor();
        SetChannel(c, p, v);
        sk->SetColor(c);
      }
      break;
    default: break;
  }
}

void ClipBinding::ApplySteps(const Target& t, ClipProperty p, const ClipStepKey& key) const {
  GameObject* o = t.object.get();
  if (!o) return;
  if (p == ClipProperty::Active) {
    // Apply repeats the current key at every call, so SetActive is called only when the state
    // differs.
    if (o->activeSelf() != key.flag) o->SetActive(key.flag);
  } else if (p == ClipProperty::Sprite) {
    if (SpriteRenderer* sr = t.sprite.get()) {
      if (sr->sprite.picture != key.picture) sr->sprite.picture = key.picture;
    } else if (Image* im = t.image.get()) {
      if (im->sprite.picture != key.picture) im->sprite.picture = key.picture;
    }
  }
}

// Curves go first, then steps, each in clip order, so where two curves key the same property of
// one target the later one stands.
void ClipBinding::Apply(float time) const {
  for (const BoundCurve& c : curves_) ApplyCurve(targets_[c.target], c.curve->property, c.curve->curve.Evaluate(time));
  for (const BoundSteps& s : steps_) ApplySteps(targets_[s.target], s.steps->property, s.steps->At(time));
}

}  // namespace engine
