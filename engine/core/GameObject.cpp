/*
 * Creates, finds, copies and destroys scene objects. Scenes make and hold the objects, while the
 * current Runtime is told of each activation change, new component and destroy request, and
 * decides when callbacks run. Without a runtime, flags and component lists still change, but
 * searches find nothing and destroy requests are dropped. Instantiate ties the parts together: it
 * holds back Awake, copies the whole tree, lets the copies remap their handles, and only then
 * releases Awake.
 */
#include "engine/core/GameObject.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene& scene)
    : name(std::move(objectName)), transform_(*this), scene_(&scene) {}

GameObject::~GameObject() {
  // The component list is torn down after this body, so component destructors already see
  // attached() as false instead of reaching into a half-destroyed object.
  for (auto& c : components_) c->gameObject_ = nullptr;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  // A parent decides the scene, ahead of the one being built, so a child never starts out in a
  // different scene from its parent.
  Scene& target = parent                                 ? parent->gameObject().scene()
                  : Runtime::Current().scenes().building ? *Runtime::Current().scenes().building
                                                         : SceneManager::GetActiveScene();
  GameObject& o = target.CreateObject(std::move(name), parent);
  return o;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Set before the runtime is told, so that it works from the new value.
  activeSelf_ = active;
  if (auto* rt = Runtime::TryCurrent()) rt->RefreshActivation(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  ++componentsEpoch_;
  c->gameObject_ = this;
  Component& ref = *c;
  // The component is in the list before the runtime hears of it, so callbacks run from there can
  // find it with GetComponent. The reference stays good when the vector grows, since only the
  // owning pointers move.
  components_.push_back(std::move(c));
  if (auto* rt = Runtime::TryCurrent()) {
    if (rt->deferringAwake())
      rt->DeferAwake(*this);
    else
      rt->RefreshComponent(ref);
  }
}

std::string GameObject::Path() const {
  std::string path = name;
  // Prepends while climbing: "Leaf", then "Child/Leaf", then "Root/Child/Leaf".
  for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  auto* rt = Runtime::TryCurrent();
  if (!rt) return nullptr;
  auto& st = rt->scenes();
  std::vector<Scene*> scenes;
  for (auto& s : st.scenes) scenes.push_back(s.get());
  if (st.persistent) scenes.push_back(st.persistent.get());
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  // The first match wins, in scene order with the persistent scene last. For a path each scene
  // offers one candidate; if that one is inactive or pending destroy, the search goes on to the
  // next scene.
  for (Scene* s : scenes) {
    if (isPath) {
      if (GameObject* g = s->Find(nameOrPath); g && g->activeInHierarchy() && !g->pendingDestroy()) return g;
      continue;
    }
    for (auto& g : s->objects())
      if (g->name == nameOrPath && g->activeInHierarchy() && !g->pendingDestroy()) return g.get();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  auto* rt = Runtime::TryCurrent();
  if (!rt) return out;
  auto& st = rt->scenes();
  auto scan = [&](Scene& s) {
    for (auto& g : s.objects())
      if (g->tag == tag && g->activeInHierarchy() && !g->pendingDestroy()) out.push_back(g.get());
  };
  for (auto& s : st.scenes) scan(*s);
  if (st.persistent) scan(*st.persistent);
  return out;
}

namespace {

// Copies parents before children and records each pair in `map`. Objects and components already
// due for destruction are left out, so the copy can be smaller than the original. `copied`
// collects the new components for the OnCloned pass.
void CopyTree(const GameObject& from, GameObject& to, CloneMap& map, std::vector<Component*>& copied) {
  to.tag = from.tag;
  to.layer = from.layer;
  to.transform().SetLocalPosition(from.transform().localPosition());
  to.transform().SetLocalRotation(from.transform().localRotation());
  to.transform().SetLocalScale(from.transform().localScale());
  if (!from.activeSelf()) to.SetActive(false);
  map.Add(&from, &to);
  for (auto& c : from.components()) {
    if (c->pendingDestroyOrRemoved()) continue;
    if (!c->canClone()) {
      Log::Error("Instantiate: component " + c->TypeName() + " on '" + from.name + "' cannot be copied; skipped");
      continue;
    }
    Component& copy = to.AttachClone(*c);
    map.Add(c.get(), &copy);
    copied.push_back(&copy);
  }
  for (Transform* child : from.transform().children()) {
    const GameObject& src = child->gameObject();
    if (src.pendingDestroy()) continue;
    // Children keep their plain names; only the root of the copy gets "(Clone)".
    GameObject& dst = to.scene().CreateObject(src.name, &to.transform());
    CopyTree(src, dst, map, copied);
  }
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  Runtime& rt = Runtime::Current();
  rt.BeginDeferAwake();
  GameObject& copy = GameObject::Create(original.name + "(Clone)", parent);
  CloneMap map;
  std::vector<Component*> copied;
  CopyTree(original, copy, map, copied);
  // CopyTree set the original's local values, which is right under a parent. Without one, local
  // and world coincide, so the world values are needed: an original at (1, 0) under a plain parent
  // at (10, 0) is copied to (11, 0).
  if (!parent) {
    // A root copy lands where the original is in the world.
    copy.transform().SetLocalPosition(original.transform().position());
    copy.transform().SetLocalRotation(original.transform().rotation());
  }
  // Runs only once the map is complete, because a handle may point at an object copied later than
  // its component. Awake is still held back, so it sees remapped handles.
  for (Component* c : copied) rt.Invoke(*c, "OnCloned", [&] { c->OnCloned(map); });
  rt.EndDeferAwake();
  return copy;
}

void Destroy(GameObject* object) {
  if (!object || object->pendingDestroy()) return;
  if (auto* rt = Runtime::TryCurrent()) rt->QueueDestroy(*object);
}

void Destroy(Component* component) {
  if (!component || component->pendingDestroyOrRemoved()) return;
  if (auto* rt = Runtime::TryCurrent()) rt->QueueDestroy(*component);
}

namespace {
// 0 and -1 give None, 2.5 and infinity give Wait, and NaN gives Refused.
enum class Delay { None, Wait, Refused };
// A delay that is not a number is a mistake in the caller: the object is kept,
// and the log says so.
Delay DelayOf(double seconds, const std::string& what) {
  // Tested first because NaN > 0 is false, which would otherwise read as no delay and destroy the
  // object at once.
  if (std::isnan(seconds)) {
    Log::Warning("Destroy: the delay for '" + what + "' is not a number; it is not destroyed");
    return Delay::Refused;
  }
  return seconds > 0 ? Delay::Wait : Delay::None;
}
}  // namespace

void Destroy(GameObject* object, double seconds) {
  if (!object || object->pendingDestroy()) return;
  switch (DelayOf(seconds, object->name)) {
    case Delay::None: Destroy(object); break;
    case Delay::Wait:
      // Stored as an absolute game time: 2.5 s asked for at 12.0 falls due at 14.5.
      if (auto* rt = Runtime::TryCurrent()) rt->timedDestroys().Add(*object, Time::timeAsDouble + seconds);
      break;
    case Delay::Refused: break;
  }
}

void Destroy(Component* component, double seconds) {
  if (!component || component->pendingDestroyOrRemoved()) return;
  // A detached component has no object to name in the log, so its type stands in.
  switch (DelayOf(seconds, component->attached() ? component->name() : component->TypeName())) {
    case Delay::None: Destroy(component); break;
    case Delay::Wait:
      if (auto* rt = Runtime::TryCurrent()) rt->timedDestroys().Add(*component, Time::timeAsDouble + seconds);
      break;
    case Delay::Refused: break;
  }
}

}  // namespace engine

namespace engine {
// The original must pass canClone(), since its cloner is called unchecked. Cloner and type name
// are set before attaching, which may run callbacks at once, and they let the copy be cloned in
// turn.
Component& GameObject::AttachClone(const Component& original) {
  std::unique_ptr<Component> copy = original.cloner_(original);
  copy->cloner_ = original.cloner_;
  copy->typeName_ = original.typeName_;
  Component& ref = *copy;
  AttachComponent(std::move(copy));
  return ref;
}
}  // namespace engine
