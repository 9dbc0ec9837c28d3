#pragma once
// A named node of a scene: tag, layer, active flag, a Transform and components.
// Scenes own their objects; everything else refers to them by Handle.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an object in the scene being built, or else in the active scene.
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Active object by name, or by a path "Root/Child/Leaf", in any loaded scene.
  static GameObject* Find(std::string_view nameOrPath);
  // Every active object with this tag.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  bool pendingDestroy() const { return pendingDestroy_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    if constexpr (std::is_copy_constructible_v<T>) {
      owned->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(c));
      };
    }
    owned->typeName_ = typeid(T).name();
    AttachComponent(std::move(owned));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Bumped whenever any object gains or loses a component; caches built from
  // component lists compare it to know they are still current.
  static uint64_t componentsEpoch() { return componentsEpoch_; }

  // Hierarchy path from the scene root, "Root/Child/Leaf".
  std::string Path() const;
  // Adds a copy of a component from another object (Instantiate uses it).
  Component& AttachClone(const Component& original);

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Runtime;
  friend class Transform;
  friend class Component;
  friend GameObject& Instantiate(const GameObject&, Transform*);

  GameObject(std::string objectName, Scene& scene);
  void AttachComponent(std::unique_ptr<Component> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  static inline uint64_t componentsEpoch_ = 0;
  Transform transform_;
  Scene* scene_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
};

// Deep copy of an object with its children and components, placed under
// `parent` (or at the root of the target scene). Awake and OnEnable run after
// the whole copy exists; components may remap handles in OnCloned.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

// Deferred to the end of the frame; harmless to call twice or on null.
void Destroy(GameObject* object);
void Destroy(Component* component);
template <class T>
void Destroy(const Handle<T>& h) {
  Destroy(h.get());
}
inline void Destroy(GameObject& object) { Destroy(&object); }

// Destroyed at the end of the first frame by which `seconds` of game time
// (Time::timeScale applies) have passed; at the end of this frame when that is
// not above 0. An earlier destroy wins; an infinite delay never comes.
void Destroy(GameObject* object, double seconds);
void Destroy(Component* component, double seconds);
template <class T>
void Destroy(const Handle<T>& h, double seconds) {
  Destroy(h.get(), seconds);
}
inline void Destroy(GameObject& object, double seconds) { Destroy(&object, seconds); }

}  // namespace engine

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
}  // namespace engine
