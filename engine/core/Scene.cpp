/*
 * Owns a scene's objects and keeps a separate, ordered list of its roots. CreateObject stores an
 * object and enters it as a root before a parent is set. Adopt moves ownership of a whole subtree
 * between scenes but leaves both root lists alone, so a caller must update those itself.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Objects are torn down (with their callbacks) by the runtime before a scene
// goes; what remains here is only memory.
Scene::~Scene() {
  roots_.clear();
  objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), *this)));
  GameObject& o = *objects_.back();
  AddRoot(o);
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

GameObject* Scene::Find(std::string_view path) const {
  // For "A/B/C" the root must be named "A" and its transform looks up "B/C". Roots can share a
  // name, so a miss under one goes on to the next.
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (GameObject* r : roots_) {
    if (r->name != rootName) continue;
    if (slash == std::string_view::npos) return r;
    if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void Scene::AddRoot(GameObject& o, int index) {
  if (index < 0 || index >= static_cast<int>(roots_.size()))
    roots_.push_back(&o);
  else
    roots_.insert(roots_.begin() + index, &o);
}

void Scene::RemoveRoot(GameObject& o) { std::erase(roots_, &o); }

void Scene::Adopt(GameObject& o) {
  Scene& from = o.scene();
  if (&from == this) return;
  std::vector<GameObject*> subtree;
  auto collect = [&](auto& self, GameObject& g) -> void {
    subtree.push_back(&g);
    for (Transform* c : g.transform().children()) self(self, c->gameObject());
  };
  collect(collect, o);
  for (GameObject* g : subtree) {
    auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                           [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
    if (it == from.objects_.end()) continue;
    // Only the unique_ptr moves; the object keeps its address, so pointers to it still hold.
    objects_.push_back(std::move(*it));
    from.objects_.erase(it);
    g->scene_ = this;
  }
}

}  // namespace engine
