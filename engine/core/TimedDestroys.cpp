#include "engine/core/TimedDestroys.h"

#include "engine/core/GameObject.h"

namespace engine {

void TimedDestroys::Add(GameObject& object, double due) { entries_.push_back({Handle<GameObject>(object), {}, due}); }

void TimedDestroys::Add(Component& component, double due) {
  entries_.push_back({{}, Handle<Component>(component), due});
}

void TimedDestroys::QueueDue(double now) {
  if (entries_.empty()) return;
  // Destroying may run no game code before the end of the frame, so the list
  // cannot change under this loop.
  std::erase_if(entries_, [now](const Entry& e) {
    GameObject* object = e.object.get();
    Component* component = e.component.get();
    if (!object && !component) return true;  // gone already
    if (object && object->pendingDestroy()) return true;
    if (component && component->pendingDestroyOrRemoved()) return true;
    if (now + 1e-9 < e.due) return false;
    if (object) Destroy(object);
    if (component) Destroy(component);
    return true;
  });
}

}  // namespace engine
