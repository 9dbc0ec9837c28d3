#pragma once
// The engine run's one handle to a T: how a game's small components (cells,
// signs, stickers) reach the controller of the scene on show, one game scene
// being open at a time. It belongs to the run, so a new run starts with none
// and can never reach a controller of an earlier one; the handle turns null
// when its controller goes.
//
//   static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }
//   Cell::cc() = this;  // in the controller's Awake
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

namespace Lumora {

template <class T>
engine::Handle<T>& RunHandle() {
  struct Slot {
    engine::Handle<T> handle;
  };
  return engine::Runtime::Current().Service<Slot>().handle;
}

}  // namespace Lumora
