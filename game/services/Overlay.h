#pragma once
// Whether the language screen is open over the scene: the menu's and the
// hubs' buttons ignore taps while it is set.
//
//   Overlay::overlayOpened = true;
//   if (Overlay::overlayOpened) return;
//
// It reads and assigns like a bool, but a value set during one engine run
// reads false in the next, so a run that ended with the screen open (tests
// start many) does not lock the next run's menu.
#include <cstdint>

#include "engine/core/Runtime.h"

struct Overlay {
  class RunFlag {
   public:
    RunFlag() : value_(false), run_(0) {}
    RunFlag& operator=(bool value) {
      value_ = value;
      run_ = CurrentRun();
      return *this;
    }
    operator bool() const { return value_ && run_ == CurrentRun(); }

   private:
    static uint64_t CurrentRun() {
      const engine::Runtime* rt = engine::Runtime::TryCurrent();
      return rt ? rt->id() : 0;
    }
    bool value_;
    uint64_t run_;
  };

  static inline RunFlag overlayOpened;
};
