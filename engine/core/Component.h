#pragma once
// Base of all behaviour. A component is created with AddComponent on an object
// and overrides the callbacks it needs; the runtime calls them in frame order.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct PointerEventData;

// Source object to copy, filled by Instantiate. Components use it in OnCloned
// to point their handles at the copies of objects inside the copied tree.
class CloneMap {
 public:
  void Add(const Object* from, Object* to) { map_[from] = to; }
  template <class T>
  void Remap(Handle<T>& h) const {
    if (auto it = map_.find(h.get()); it != map_.end()) h = Handle<T>(dynamic_cast<T*>(it->second));
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  bool attached() const { return gameObject_ != nullptr; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  template <class T>
  T* GetComponent() const;

  // Routines. Starting one runs it at once up to its first wait. A component
  // whose object is inactive cannot start routines (logged, empty handle).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& routine);
  // Safe from inside one of this component's routines: the others end and the
  // calling routine goes on.
  void StopAllRoutines();

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Once, when the application is about to quit (before teardown).
  virtual void OnApplicationQuit() {}
  // After Instantiate copied this component: remap handles into the copy.
  virtual void OnCloned(const CloneMap&) {}

  // Touch.
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerUpAsButton(const PointerEventData&) {}
  virtual void OnPointerDrag(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}

  // Physics contacts, delivered after the step.
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}

  // Readable type name for log lines.
  std::string TypeName() const;
  bool canClone() const { return cloner_ != nullptr; }
  // Destroyed or waiting for the end-of-frame destroy.
  bool pendingDestroyOrRemoved() const { return removed_; }

 private:
  friend class GameObject;
  friend class Runtime;
  friend GameObject& Instantiate(const GameObject&, Transform*);

  GameObject* gameObject_ = nullptr;
  std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
  const char* typeName_ = "Component";
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool removed_ = false;
};

}  // namespace engine
