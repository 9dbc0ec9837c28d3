#pragma once
// The components of one object that take contact callbacks: all but the
// physics components themselves. Contacts are delivered every step, so the
// list is cached. While no component anywhere was added or removed (the
// global components epoch) it is current; otherwise it is checked against the
// object (components are only ever appended, and a removed one is dead, so an
// equal count with every cached component alive means an unchanged list).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;

class ContactReceivers {
 public:
  ContactReceivers() = default;
  // A copy belongs to another object: it starts empty.
  ContactReceivers(const ContactReceivers&) {}
  ContactReceivers& operator=(const ContactReceivers&) { return *this; }

  const std::vector<Handle<Component>>& Get(const GameObject& object);

 private:
  std::vector<Handle<Component>> all_;
  std::vector<Handle<Component>> receivers_;
  size_t count_ = static_cast<size_t>(-1);
  uint64_t epoch_ = static_cast<uint64_t>(-1);
};

}  // namespace engine
