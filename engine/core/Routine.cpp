/*
 * Gives coroutine routines their waiting and stopping behaviour. A co_await becomes a RoutineWait
 * through await_transform, await_suspend parks it in the RoutineState along with the current
 * frame, and ReadyToResume later tests that record before Resume lets the body go on. Finish is
 * the common end for a body that returns, throws or is stopped: it logs an error, frees the frame
 * and ends an awaited child.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done();
}

void RoutineHandle::Stop() {
  if (auto s = state_.lock()) s->Stop();
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  RoutineState* st = promise->state;
  st->wait = std::move(wait);
  st->suspendedFrame = Time::frameCount;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  return {this, RoutineWait{RoutineWait::Kind::Frame, 0, {}, {}}};
}

// The deadline is absolute and fixed when the co_await is reached: at game time 2.0, Seconds{0.5}
// gives until = 2.5.
Routine::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
  return {this, RoutineWait{RoutineWait::Kind::GameTime, Time::timeAsDouble + s.seconds, {}, {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
  return {this, RoutineWait{RoutineWait::Kind::RealTime, Time::realtimeAsDouble + s.seconds, {}, {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Until u) {
  return {this, RoutineWait{RoutineWait::Kind::Condition, 0, std::move(u.condition), {}}};
}

// StartRoutine runs the child up to its first wait before returning. A refused start gives an
// empty handle, which counts as not running, so the parent goes on without suspending.
Routine::WaitAwaiter Routine::promise_type::await_transform(Routine child) {
  RoutineHandle h = Runtime::Current().StartRoutine(*state->owner(), std::move(child), state);
  WaitAwaiter w{this, RoutineWait{RoutineWait::Kind::Routine, 0, {}, {}}};
  if (!h.IsRunning()) {
    w.ready = true;  // it ended before its first wait
  } else {
    w.wait.awaited = h.state();
    state->child = h.state();
  }
  return w;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle running) {
  WaitAwaiter w{this, RoutineWait{RoutineWait::Kind::Routine, 0, {}, {}}};
  if (!running.IsRunning())
    w.ready = true;
  else
    w.wait.awaited = running.state();
  return w;
}

// initial_suspend holds the body back, so the promise gets its state pointer before an
// await_transform can read it.
RoutineState::RoutineState(Routine::Handle h, Component* owner)
    : handle_(h), owner_(owner), ownerLife_(owner ? owner->lifetime() : nullptr) {
  handle_.promise().state = this;
}

RoutineState::~RoutineState() {
  if (handle_) handle_.destroy();
}

void RoutineState::Stop() {
  if (done_) return;
  if (running_) {
    stopRequested_ = true;  // the frame can't be destroyed while it runs
    return;
  }
  Finish();
}

bool RoutineState::Resume() {
  if (done_) return false;
  running_ = true;
  handle_.resume();
  running_ = false;
  // A Stop made during the resume only set the flag; it is carried out here, once the frame is
  // suspended again.
  if (handle_.done() || stopRequested_) Finish();
  return !done_;
}

void RoutineState::Finish() {
  if (done_) return;
  // Set before destroy(), so a Stop from a local's destructor returns early and doesn't destroy
  // the frame twice.
  done_ = true;
  if (handle_) {
    if (handle_.done() && handle_.promise().error) {
      std::string what = "unknown error";
      try {
        std::rethrow_exception(handle_.promise().error);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      Component* o = owner();
      std::string who =
          o && o->attached() ? o->TypeName() + " on '" + o->name() + "'" : std::string("a destroyed component");
      Log::Error("Routine of " + who + " failed: " + what);
    }
    handle_.destroy();
    handle_ = {};
  }
  // A child ends with its parent, unless the child is the one running now.
  if (child && !child->running()) child->Stop();
  child.reset();
}

bool RoutineState::ReadyToResume(int64_t frame, double time, double realtime) const {
  if (done_ || frame <= suspendedFrame) return false;
  // Absorbs rounding in summed time: ten steps of 0.1 add up to just under 1.0, yet must end a
  // one-second wait.
  constexpr double kEps = 1e-9;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::GameTime: return time + kEps >= wait.until;
    case RoutineWait::Kind::RealTime: return realtime + kEps >= wait.until;
    case RoutineWait::Kind::Condition: return !wait.condition || wait.condition();
    case RoutineWait::Kind::Routine: {
      auto a = wait.awaited.lock();
      // An expired routine counts as finished; otherwise the one waiting for it would never wake.
      return !a || a->done();
    }
  }
  return true;
}

}  // namespace engine
