#pragma once
// A run-wide flag that starts every engine run at its default: a value set
// in one run reads as the default in the next, so tests that start many
// runs in one process each begin like a fresh launch.
#include <cstdint>

#include "engine/core/Runtime.h"

template <bool Default>
class RunBool {
 public:
  RunBool& operator=(bool value) {
    value_ = value;
    run_ = CurrentRun();
    return *this;
  }
  operator bool() const { return run_ == CurrentRun() ? value_ : Default; }

 private:
  static uint64_t CurrentRun() {
    const engine::Runtime* rt = engine::Runtime::TryCurrent();
    return rt ? rt->id() : 0;
  }
  bool value_ = Default;
  uint64_t run_ = 0;
};
