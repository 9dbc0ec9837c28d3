/*
 * Forwards a component's calls to its owning GameObject and to the current Runtime. transform()
 * and name() dereference the owner unchecked, so they need an attached component, while SetEnabled
 * and isActiveAndEnabled also work on an unattached one.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// A copy is a fresh, unattached component with the same fields.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Unattached, just the flag changes; AttachComponent brings in the runtime later.
  if (gameObject_)
    if (auto* rt = Runtime::TryCurrent()) rt->RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& routine) {
  routine.Stop();
  // Clears the caller's handle too, so it no longer refers to the stopped routine.
  routine = RoutineHandle{};
}

void Component::StopAllRoutines() {
  Runtime& rt = Runtime::Current();
  rt.StopRoutinesOf(*this, rt.runningRoutine());
}

std::string Component::TypeName() const {
  int status = 0;
  // Given a null buffer, the call allocates the result itself. On failure the raw name is used,
  // and freeing null does nothing.
  char* demangled = abi::__cxa_demangle(typeName_, nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : typeName_;
  std::free(demangled);  // NOLINT: the C++ ABI hands out malloc'd memory
  return out;
}

}  // namespace engine
