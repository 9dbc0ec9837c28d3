#pragma once
// A loaded scene: it owns its objects and keeps the order of its roots.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Transform;

class Scene final : public Object {
 public:
  explicit Scene(std::string name);
  ~Scene() override;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  // Every object of the scene in creation order (inactive ones included).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Object by root name or by path "Root/Child"; inactive ones included.
  GameObject* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  friend class Runtime;

  void AddRoot(GameObject& o, int index = -1);
  void RemoveRoot(GameObject& o);
  // Moves the object and its subtree from its scene into this one.
  void Adopt(GameObject& o);

  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
