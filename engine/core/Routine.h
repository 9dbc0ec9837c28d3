#pragma once
// Routines are C++20 coroutines resumed once per frame by the runtime:
//
//   Routine Blink(Handle<SpriteRenderer> s) {
//     while (true) { s->enabled = !s->enabled; co_await Seconds{0.5}; }
//   }
//   StartRoutine(Blink(sprite));
//
// A routine belongs to the component that started it and ends when that
// component is destroyed or its object is deactivated. Routines take their
// arguments by value; a lambda coroutine must not capture by reference.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class RoutineState;

// Awaitables. Every wait resumes on a later frame, never the current one.
struct NextFrame {};
struct Seconds {  // game time, slowed and paused by Time::timeScale
  double seconds = 0;
};
struct RealSeconds {  // real time
  double seconds = 0;
};
struct Until {  // checked once per frame until true
  std::function<bool()> condition;
};

class Routine;

// Weak reference to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }
  std::shared_ptr<RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

struct RoutineWait {
  enum class Kind { None, Frame, GameTime, RealTime, Condition, Routine };
  Kind kind = Kind::None;
  double until = 0;
  std::function<bool()> condition;
  std::weak_ptr<RoutineState> awaited;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    promise_type* promise;
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(Seconds s);
    WaitAwaiter await_transform(RealSeconds s);
    WaitAwaiter await_transform(Until u);
    WaitAwaiter await_transform(Routine child);  // starts it, waits for its end
    WaitAwaiter await_transform(RoutineHandle running);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Release();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle Take() { return std::exchange(h_, {}); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Release() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Scheduler-side record of one started routine.
class RoutineState {
 public:
  RoutineState(Routine::Handle h, Component* owner);
  ~RoutineState();
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;

  bool done() const { return done_; }
  bool running() const { return running_; }
  // Null once the owning component is gone.
  Component* owner() const { return ownerLife_ && ownerLife_->alive ? owner_ : nullptr; }
  void Stop();  // safe from inside the routine itself: it ends at its next wait

  // Runs the routine to its next wait (or end). Returns false once it is over.
  bool Resume();
  bool ReadyToResume(int64_t frame, double time, double realtime) const;

  RoutineWait wait;
  int64_t suspendedFrame = 0;
  std::shared_ptr<RoutineState> child;  // a routine this one started and awaits
  std::weak_ptr<RoutineState> parent;   // the routine that started this one and awaits it

 private:
  void Finish();
  Routine::Handle handle_;
  Component* owner_;
  std::shared_ptr<Lifetime> ownerLife_;
  bool done_ = false;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace engine
