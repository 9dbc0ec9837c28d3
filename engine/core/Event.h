#pragma once
// Multicast callback. Listeners add themselves and keep the returned id (or pass
// an owner key) to remove themselves again. Raising works on a snapshot, so a
// listener may add or remove listeners, itself included, while it is called;
// a listener removed during a raise is not called afterwards.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using ListenerId = int;

  ListenerId Add(Callback fn) { return Add(nullptr, std::move(fn)); }
  ListenerId Add(const void* owner, Callback fn) {
    auto slot = std::make_shared<Slot>(Slot{nextId_++, owner, std::move(fn), false});
    slots_.push_back(slot);
    return slot->id;
  }
  void Remove(ListenerId id) {
    std::erase_if(slots_, [id](const std::shared_ptr<Slot>& s) {
      if (s->id != id) return false;
      s->removed = true;
      return true;
    });
  }
  // Removes every listener added with this owner key.
  void RemoveOwner(const void* owner) {
    if (!owner) return;
    std::erase_if(slots_, [owner](const std::shared_ptr<Slot>& s) {
      if (s->owner != owner) return false;
      s->removed = true;
      return true;
    });
  }
  void Clear() {
    for (auto& s : slots_) s->removed = true;
    slots_.clear();
  }
  size_t Count() const { return slots_.size(); }
  bool Empty() const { return slots_.empty(); }

  void Raise(Args... args) const {
    auto snapshot = slots_;
    for (auto& s : snapshot)
      if (!s->removed) s->fn(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Slot {
    ListenerId id;
    const void* owner;
    Callback fn;
    bool removed;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
