/*
 * Keeps a tree of nodes and derives world placement from local values on demand. Setters write
 * only local fields, then mark the whole subtree dirty; the next read of the matrix rebuilds it
 * from the parent's. A node without a parent is listed among its scene's roots instead, so
 * re-parenting moves it between those lists and may also change its scene and its active state.
 * World z is a plain sum up the chain, kept apart from the 2D matrix and not cached.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
  if (parent_) {
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
  }
  const auto& roots = owner_->scene().roots_;
  auto it = std::find(roots.begin(), roots.end(), owner_);
  return static_cast<int>(it - roots.begin());
}

// The index counts positions after the item has been taken out. With A B C D, moving A to 2 leaves
// B C D and then gives B C A D. Clamping to the shortened list lets a huge index mean "last" and a
// negative one "first". World placement is unaffected, so only this node's version changes.
void Transform::SetSiblingIndex(int index) {
  auto move = [&](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
  };
  if (parent_)
    move(parent_->children_, this);
  else
    move(owner_->scene().roots_, owner_);
  ++version_;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// Each step takes the first child with the name and never backtracks: with two children "a", only
// the first is searched for "a/b". An empty path gives null, while a trailing slash is ignored, so
// "a/" finds "a".
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : node->children_)
      if (c->owner_->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<Transform*>(node);
}

// A child is tested before its own subtree, and that subtree before the next sibling, so a deep
// match under the first child beats a direct second child.
Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->owner_->name == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

// Leaves the node in neither a child list nor the roots; the caller must put it into one of them.
void Transform::DetachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else {
    owner_->scene().RemoveRoot(*owner_);
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A parent inside our own subtree would make a cycle.
  if (newParent && newParent->IsChildOf(*this)) return;
  // Placement and active state must be read before detaching, because both depend on the old
  // parent chain.
  Affine2D world = localToWorldMatrix();
  float z = worldZ();
  bool wasActive = owner_->activeInHierarchy();

  DetachFromParent();
  if (newParent) {
    // The scene changes while the node is still detached, before it joins the new parent's
    // children.
    if (&newParent->owner_->scene() != &owner_->scene()) newParent->owner_->scene().Adopt(*owner_);
    parent_ = newParent;
    newParent->children_.push_back(this);
  } else {
    owner_->scene().AddRoot(*owner_);
  }

  // Solves parent * local = world for local. An unrotated, unscaled parent at (10, 0) and a node
  // at (12, 3) give local (2, 3). Otherwise the local values stay and the node moves with its new
  // parent.
  if (worldPositionStays) {
    Affine2D local = parent_ ? parent_->localToWorldMatrix().Inverse() * world : world;
    Vector2 s = local.Scale();
    localPosition_ = {local.tx, local.ty, parent_ ? z - parent_->worldZ() : z};
    localRotation_ = local.RotationDegrees();
    localScale_ = {s.x, s.y, localScale_.z};
  }
  MarkDirty();
  // Activation is refreshed only if the new ancestors changed the effective state.
  if (wasActive != owner_->activeInHierarchy()) {
    if (auto* rt = Runtime::TryCurrent()) rt->RefreshActivation(*owner_);
  }
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

// Descends even into nodes already dirty, since their versions must also rise for caches that
// compare them.
void Transform::MarkDirty() {
  ++version_;
  worldDirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

// A clean flag means no ancestor has changed either, because MarkDirty reaches all descendants;
// the recursion therefore stops at the first clean ancestor.
const Affine2D& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    Affine2D local =
        Affine2D::TRS({localPosition_.x, localPosition_.y}, localRotation_, {localScale_.x, localScale_.y});
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

float Transform::worldZ() const { return localPosition_.z + (parent_ ? parent_->worldZ() : 0.0f); }

Vector3 Transform::position() const {
  const Affine2D& m = localToWorldMatrix();
  return {m.tx, m.ty, worldZ()};
}

void Transform::SetPosition(Vector3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  Vector2 local = parent_->localToWorldMatrix().Inverse().Apply({p.x, p.y});
  SetLocalPosition({local.x, local.y, p.z - parent_->worldZ()});
}

float Transform::rotation() const { return localToWorldMatrix().RotationDegrees(); }

// Under a parent turned by 30 degrees, asking for 90 stores a local 60.
void Transform::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

Vector3 Transform::lossyScale() const {
  Vector2 s = localToWorldMatrix().Scale();
  return {s.x, s.y, localScale_.z};
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  Vector2 w = localToWorldMatrix().Apply({p.x, p.y});
  return {w.x, w.y, p.z + worldZ()};
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector2 l = localToWorldMatrix().Inverse().Apply({p.x, p.y});
  return {l.x, l.y, p.z - worldZ()};
}

// ApplyVector leaves out the translation, and normalizing removes the scale.
Vector2 Transform::right() const { return localToWorldMatrix().ApplyVector({1, 0}).Normalized(); }
Vector2 Transform::up() const { return localToWorldMatrix().ApplyVector({0, 1}).Normalized(); }

}  // namespace engine
