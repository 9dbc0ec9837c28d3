#pragma once
// Destroys asked for later: Destroy(object, seconds) waits here until that much
// game time has passed, then goes the ordinary way, at the end of that frame.
// Objects that went meanwhile are simply forgotten.
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;

class TimedDestroys {
 public:
  // `due` in game time (Time::timeAsDouble).
  void Add(GameObject& object, double due);
  void Add(Component& component, double due);
  // Queues every destroy due by `now` for this frame's end.
  void QueueDue(double now);
  size_t waiting() const { return entries_.size(); }

 private:
  struct Entry {
    Handle<GameObject> object;
    Handle<Component> component;
    double due = 0;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
