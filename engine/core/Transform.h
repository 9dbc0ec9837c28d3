#pragma once
// Placement in the hierarchy: parent, ordered children, and local position,
// rotation (degrees about z) and scale. World values are derived and cached.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world placement by default, as moving a picture into a group should.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  Transform& root();
  bool IsChildOf(const Transform& other) const;  // true for itself too
  // Child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  // Depth-first search of the whole subtree (excluding this) by name.
  Transform* FindDeep(std::string_view name) const;

  // Local placement.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  void SetLocalScale(float s) { SetLocalScale(Vector3{s, s, 1}); }

  // World placement.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  float rotation() const;
  void SetRotation(float degrees);
  Vector3 lossyScale() const;

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  const Affine2D& localToWorldMatrix() const;
  Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector2 right() const;
  Vector2 up() const;

  // Bumped on every change of this transform or an ancestor; caches compare it.
  uint64_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class Runtime;
  friend class Scene;
  void MarkDirty();
  void DetachFromParent();
  float worldZ() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  float localRotation_ = 0;
  Vector3 localScale_{1, 1, 1};
  mutable Affine2D world_{};
  mutable bool worldDirty_ = true;
  uint64_t version_ = 1;
};

}  // namespace engine
