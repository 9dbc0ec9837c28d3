/*
 * Picks out the components of an object that take contact callbacks, and filters them again only
 * when the object's list has changed.
 */
#include "engine/physics/ContactReceivers.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace engine {
namespace {

bool IsPhysicsPart(const Component* c) {
  return dynamic_cast<const Collider2D*>(c) || dynamic_cast<const Rigidbody2D*>(c) ||
         dynamic_cast<const SpringJoint2D*>(c);
}

}  // namespace

const std::vector<Handle<Component>>& ContactReceivers::Get(const GameObject& object) {
  const uint64_t epoch = GameObject::componentsEpoch();
  if (epoch == epoch_) return receivers_;
  epoch_ = epoch;
  const auto& components = object.components();
  // count_ starts at the largest size_t, so the first call on a new or copied cache cannot match
  // and fills the lists.
  bool same = components.size() == count_;
  for (size_t i = 0; same && i < all_.size(); ++i) same = static_cast<bool>(all_[i]);
  if (same) return receivers_;
  count_ = components.size();
  all_.clear();
  receivers_.clear();
  for (const auto& c : components) {
    all_.emplace_back(c.get());
    if (!IsPhysicsPart(c.get())) receivers_.emplace_back(c.get());
  }
  return receivers_;
}

}  // namespace engine
