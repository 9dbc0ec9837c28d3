/*
 * Moves the pointer and plays its gestures. Each public demonstration call hands a coroutine to
 * Begin, which keeps a single one running in `routine`; most of these loop until stopped, while
 * TravelTo ends after one pass. The coroutines share a few primitives: Pos places the hand,
 * TravelFrame blends along a path, ScreenPointOf converts world points, and Click, Hold and
 * Release go through Play to the animator and the `played` event. Awake also ties the hand to
 * Level::OnEnd, which hides it.
 */
#include "game/frame/Hand.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Level.h"

using engine::Vector3;

namespace {
// The pause of the plain taps and of each step of a tap-travel-tap, real seconds.
constexpr float kTapPause = 1;
constexpr float kTapTravelTime = 2;
constexpr float kAfterRelease = 0.5f;

// Seconds given as floats, taken at microsecond precision: 0.1f is a little
// above 0.1 and would otherwise wait one frame more than asked.
double Exact(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }
}  // namespace

void Hand::Click() { Play("Click"); }
void Hand::Hold() { Play("Hold"); }
void Hand::Release() { Play("Release"); }

// The event is raised even without an animator, so listeners can follow the gestures of a hand
// that has no animation.
void Hand::Play(const std::string& state) {
  if (engine::Animator* a = animator.get()) a->Play(state);
  played.Raise(state);
}

// On a canvas x and y come from the anchored position, which has no depth, and z from the local
// position. Pos writes the same split, so the two stay a matching pair.
Vector3 Hand::position() const {
  if (auto* rt = GetComponent<engine::RectTransform>())
    return {rt->anchoredPosition.x, rt->anchoredPosition.y, transform().localPosition().z};
  return transform().localPosition();
}

void Hand::Pos(Vector3 pos) {
  if (auto* rt = GetComponent<engine::RectTransform>()) {
    rt->anchoredPosition = {pos.x, pos.y};
    Vector3 local = transform().localPosition();
    // x and y are written back as just read, so only the depth changes here.
    transform().SetLocalPosition({local.x, local.y, pos.z});
  } else {
    transform().SetLocalPosition(pos);
  }
}

void Hand::Stop() { routine.Stop(); }

// Stops the old demonstration first: two loops left running would both move the hand.
void Hand::Begin(engine::Routine r) {
  routine.Stop();
  routine = StartRoutine(std::move(r));
}

void Hand::TravelFrame(Vector3 from, Vector3 to, double t, float time) {
  float k = time > 0 ? moveCurve.Evaluate(static_cast<float>(t / time)) : 1.0f;
  Pos(from + (to - from) * std::clamp(k, 0.0f, 1.0f));
}

// Keeps the hand's own z, as the projection supplies only x and y. Without a main camera it
// returns false and leaves `out` untouched.
bool Hand::ScreenPointOf(Vector3 world, Vector3& out) const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  engine::Vector2 p = cam->WorldToDesignPoint(world);
  out = {p.x, p.y, position().z};
  return true;
}

// ---- demonstrations

void Hand::TravelTo(Vector3 pos, float time, Action endCallback) {
  Begin(TravelRoutine(pos, time, std::move(endCallback)));
}

// The body runs before the time is tested, so even a time of 0 takes one frame, places the hand on
// the target and then calls back. The curve has to reach 1 at its end for the hand to land exactly
// on `pos`.
engine::Routine Hand::TravelRoutine(Vector3 pos, float time, Action endCallback) {
  const Vector3 start = position();
  double t = 0;
  do {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    TravelFrame(start, pos, t, time);
  } while (t < time);
  if (endCallback) endCallback();
}

void Hand::Click(Vector3 pos) { Begin(ClickRoutine(pos)); }

// A pause on both sides of the tap puts taps at 1, 3, 5 s and so on.
engine::Routine Hand::ClickRoutine(Vector3 pos) {
  while (true) {
    Pos(pos);
    co_await engine::RealSeconds{Exact(kTapPause)};
    Click();
    co_await engine::RealSeconds{Exact(kTapPause)};
  }
}

void Hand::ClickStatic() { Begin(ClickStaticRoutine(kTapPause)); }
void Hand::ClickStatic(float times) { Begin(ClickStaticRoutine(times)); }

// `pause` is the wait on each side of a tap, and ClickStatic's `times` arrives here as that wait,
// not as a number of taps: 0.5 taps at 0.5, 1.5 and 2.5 s.
engine::Routine Hand::ClickStaticRoutine(float pause) {
  while (true) {
    co_await engine::RealSeconds{Exact(pause)};
    Click();
    co_await engine::RealSeconds{Exact(pause)};
  }
}

void Hand::ClickWorld(Vector3 worldPos) {
  // Gives the hand the point's z, which ScreenPointOf then preserves; x and y are replaced by the
  // first projected point.
  Pos(worldPos);
  Begin(ClickWorldRoutine(worldPos));
}

// Taps as Click(pos) does (the first after one pause, then one every two),
// while it follows the world point through the camera every frame.
engine::Routine Hand::ClickWorldRoutine(Vector3 worldPos) {
  const double start = engine::Time::realtimeAsDouble;
  double nextTap = Exact(kTapPause);
  bool warned = false;
  while (true) {
    Vector3 screen;
    if (ScreenPointOf(worldPos, screen)) {
      Pos(screen);
    } else if (!warned) {
      warned = true;
      engine::Log::Warning("Hand: no main camera to follow a world point with");
    }
    co_await engine::NextFrame{};
    if (engine::Time::realtimeAsDouble - start >= nextTap - 1e-9) {
      Click();
      // Advances from the planned moment, not from the frame that noticed it, so lateness does not
      // add up: a tap seen at 1.01 s still leaves the next due at 3 s.
      nextTap += Exact(2 * kTapPause);
    }
  }
}

void Hand::ClickFollowTransform(engine::Handle<engine::GameObject> target, float clickTime) {
  routine.Stop();
  engine::GameObject* go = target.get();
  if (!go || go->pendingDestroy()) return;  // nothing to follow: the hand stays and taps no more
  Pos(go->transform().position());
  Begin(FollowRoutine(target, clickTime));
}

engine::Routine Hand::FollowRoutine(engine::Handle<engine::GameObject> target, float clickTime) {
  Click();
  double t = 0;
  while (true) {
    engine::GameObject* go = target.get();
    if (!go || go->pendingDestroy()) co_return;
    Vector3 screen;
    if (ScreenPointOf(go->transform().position(), screen)) Pos(screen);
    co_await engine::NextFrame{};
    // Looked up again because the target may have been destroyed during the wait, which would
    // leave the earlier pointer dangling.
    go = target.get();
    if (!go || go->pendingDestroy()) co_return;
    t += engine::Time::deltaTime;
    if (t >= clickTime) {
      Click();
      // The surplus is dropped, so taps fall on whole frames: with 0.3 s frames and a clickTime of
      // 1 they come 1.2 s apart.
      t = 0;
    }
  }
}

void Hand::HoldAndTravel(Vector3 start, Vector3 end, float time, float holdTime) {
  Begin(HoldAndTravelRoutine(start, end, time, holdTime));
}

engine::Routine Hand::HoldAndTravelRoutine(Vector3 start, Vector3 end, float time, float holdTime) {
  float hold = holdTime;
  while (true) {
    Pos(start);
    if (hold > 0) co_await engine::RealSeconds{Exact(hold)};
    Hold();
    double t = 0;
    do {
      co_await engine::NextFrame{};
      t += engine::Time::deltaTime;
      TravelFrame(start, end, t, time);
    } while (t < time);
    // The hand rests at the end for half a second before jumping back. With the default times a
    // cycle is 0.5 + 2 + 0.5 = 3 s.
    Release();
    co_await engine::RealSeconds{Exact(kAfterRelease)};
    hold = kAfterRelease;  // later cycles wait at the start whatever the first hold was
  }
}

void Hand::ClickTravelClick(Vector3 start, Vector3 end) { Begin(ClickTravelClickRoutine(start, end)); }

// One cycle lasts about 6 s: tap at 1, leave at 2, arrive at 4, tap at 5, return to the start at
// 6.
engine::Routine Hand::ClickTravelClickRoutine(Vector3 start, Vector3 end) {
  while (true) {
    Pos(start);
    co_await engine::RealSeconds{Exact(kTapPause)};
    Click();
    co_await engine::RealSeconds{Exact(kTapPause)};
    double t = 0;
    do {
      co_await engine::NextFrame{};
      t += engine::Time::deltaTime;
      TravelFrame(start, end, t, kTapTravelTime);
    } while (t < kTapTravelTime);
    co_await engine::RealSeconds{Exact(kTapPause)};
    Click();
    co_await engine::RealSeconds{Exact(kTapPause)};
  }
}

void Hand::HoldAndTrace(std::vector<Pair> path, float speed, float delay) {
  // Stopping comes before the checks, so a rejected path leaves the hand idle rather than in its
  // previous demonstration.
  routine.Stop();
  if (path.size() < 2) {
    engine::Log::Warning("Hand: a traced path needs at least two points");
    return;
  }
  // Written as a negation so that NaN is refused too. A speed of 0 would give a stroke that never
  // ends.
  if (!(speed > 0) || !std::isfinite(speed)) {
    engine::Log::Warning("Hand: a trace needs a positive speed");
    return;
  }
  Begin(TraceRoutine(std::move(path), speed, delay));
}

engine::Routine Hand::TraceRoutine(std::vector<Pair> path, float speed, float delay) {
  const size_t count = path.size();
  while (true) {
    if (delay != 0) co_await engine::Seconds{Exact(delay)};
    Hold();
    Pos({path[0].pos.x, path[0].pos.y, 0});
    bool waited = false;
    // Each frame moves first and then waits, so every stroke's end shows for a
    // frame and the next stroke (or round) starts on the frame after.
    for (size_t i = 1; i < count; ++i) {
      // A jump flag on a point drops the segment leaving it. With points 0 to 3 and the flag on 1,
      // the hand traces 0 to 1, then i goes from 2 to 3 and it traces 2 to 3. The bound keeps the
      // extra step inside the path.
      if (i < count - 1 && path[i - 1].jump) ++i;
      const engine::Vector2 from = path[i - 1].pos, to = path[i].pos;
      // Seconds for this stroke: 300 px at speed 150 take 2. Coinciding points give 0 and skip the
      // loop, so t / d never divides by zero.
      const double d = engine::Vector2::Distance(from, to) / speed;
      double t = 0;
      while (t < d) {
        t += engine::Time::deltaTime;
        const float k = static_cast<float>(std::clamp(t / d, 0.0, 1.0));
        const engine::Vector2 p = from + (to - from) * k;
        Pos({p.x, p.y, 0});
        co_await engine::NextFrame{};
        waited = true;
      }
    }
    // A path of one repeated point takes no time; a round still takes a frame.
    if (!waited && delay == 0) co_await engine::NextFrame{};
  }
}

// Switches the two components and not the object, so a running demonstration carries on.
void Hand::ButtonEnable(bool active) {
  if (engine::Button* b = button.get()) b->SetEnabled(active);
  if (engine::Image* i = image.get()) i->SetEnabled(active);
}

void Hand::ButtonCallback() {
  if (callbackAction) callbackAction();
}

void Hand::Awake() {
  engine::Handle<Hand> self(this);
  Level::OnEnd().Add(this, [self](Level&) {
    if (Hand* h = self.get()) h->gameObject().SetActive(false);
  });
}

// The event belongs to the runtime and can outlast the hand, so the handler is taken off by the
// owner it was added with in Awake.
void Hand::OnDestroy() { Level::OnEnd().RemoveOwner(this); }
