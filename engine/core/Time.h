#pragma once
// Frame clocks. The runtime fills these once per frame from one injectable
// clock; in headless runs that clock advances by the fixed step, so runs repeat
// exactly.
#include <chrono>
#include <cstdint>

namespace engine {

// Source of real time, in seconds since an arbitrary start.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;
};

class SteadyClock final : public Clock {
 public:
  double Now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Advances only when told: headless runs and tests.
class ManualClock final : public Clock {
 public:
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

struct Time {
  // Scaled frame time; inside fixed steps (FixedUpdate, contact callbacks)
  // the fixed step instead, so time counted there adds up to game time.
  static inline float deltaTime = 0;
  static inline float unscaledDeltaTime = 0;  // frame time ignoring timeScale
  static inline float time = 0;               // scaled time since start
  static inline float unscaledTime = 0;
  static inline float timeScale = 1;
  static inline float realtimeSinceStartup = 0;  // straight from the clock
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;  // long stalls don't explode physics
  static inline int64_t frameCount = 0;
  static inline bool inFixedTimeStep = false;

  // Double-precision twins used by waits, so long runs stay exact.
  static inline double timeAsDouble = 0;
  static inline double realtimeAsDouble = 0;

  static void Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedTimeStep = false;
    timeAsDouble = realtimeAsDouble = 0;
  }
};

}  // namespace engine
