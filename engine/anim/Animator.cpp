/*
 * Plays one state of a controller at a time. Advance moves the clock, samples the clip through
 * binding_, fires the events it passed and then tries the transitions; Enter is the one way into a
 * state and resets clock and flags together. state_ is an index into machine_, or -1 for none, so
 * EnsureMachine has to run first to drop it when the controller name has changed. Handlers may
 * play another state or swap the controller in mid-step, so Advance and FireEvents keep the old
 * pointers and compare before going on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/EventWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::vector<Animator*>& Registry() {
  static std::vector<Animator*> animators;
  return animators;
}

const std::string kNoName;

// Game code called from an animator: an exception is logged, play goes on.
template <class F>
void Call(Component& c, const char* what, F&& f) {
  if (Runtime* rt = Runtime::TryCurrent())
    rt->Invoke(c, what, std::forward<F>(f));
  else
    f();
}

}  // namespace

Animator::Animator() { Registry().push_back(this); }

// Only the settings are copied. Playback position, pending triggers and event handlers stay with
// the original.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed), updateMode(other.updateMode) {
  Registry().push_back(this);
}

Animator::~Animator() {
  auto& r = Registry();
  // The base of the iterator after the match points at the match itself, which is what a forward
  // erase needs. Erasing in place keeps the others in creation order.
  if (auto it = std::find(r.rbegin(), r.rend(), this); it != r.rend()) r.erase(std::next(it).base());
}

const std::vector<Animator*>& Animator::all() { return Registry(); }

void Animator::LogOnce(const std::string& problem) {
  // The whole message is the key, so a problem that recurs every frame is logged once per
  // animator.
  if (!logged_.insert(problem).second) return;
  Log::Warning("Animator on '" + (attached() ? gameObject().name : std::string("?")) + "': " + problem);
}

// Compares names on every call, so assigning a new controller name takes effect at the next use.
// False means there is nothing to play: no name, or a machine without states.
bool Animator::EnsureMachine() {
  if (controller.empty()) {
    machine_.reset();
    loadedName_.clear();
    state_ = -1;
    return false;
  }
  if (!machine_ || loadedName_ != controller) {
    machine_ = AnimationLibrary::Controller(controller);
    loadedName_ = controller;
    // The old index, binding and triggers belong to the previous machine and would be misread
    // against the new one.
    state_ = -1;
    binding_ = {};
    triggers_.clear();
  }
  return !machine_->states.empty();
}

const AnimatorController* Animator::machine() {
  EnsureMachine();
  return machine_.get();
}

const AnimatorState* Animator::State() const {
  if (!machine_ || state_ < 0 || state_ >= static_cast<int>(machine_->states.size())) return nullptr;
  return &machine_->states[state_];
}

double Animator::Length() const {
  const AnimatorState* s = State();
  return s ? s->clip->length : 0;
}

bool Animator::Loops() const {
  const AnimatorState* s = State();
  return s && s->loop;
}

void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  double length = Length();
  // 0.25 in a 2 second clip starts at 0.5 seconds. Negative values start at 0; values above 1 are
  // kept.
  time_ = std::max(0.0, static_cast<double>(normalizedTime) * length);
  // Tells the next Advance to include events lying exactly at the start time.
  fresh_ = true;
  ended_ = false;
  binding_.Bind(*State()->clip, gameObject(), [this](const std::string& p) { LogOnce(p); });
  // Applied at once, so the object does not show the old state's values until the next Advance.
  Sample();
}

void Animator::Sample() {
  double length = Length();
  double t = time_;
  // time_ itself is never wrapped: at 5 seconds a looping 2 second clip is sampled at 1, while one
  // that does not loop holds its end.
  if (Loops() && length > 0)
    t = std::fmod(t, length);
  else
    t = std::min(t, length);
  binding_.Apply(static_cast<float>(t));
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  if (!EnsureMachine()) {
    LogOnce(controller.empty() ? "Play('" + std::string(stateName) + "') without a controller"
                               : "no states in '" + controller + "'");
    return;
  }
  int s = machine_->FindState(stateName);
  if (s < 0) {
    LogOnce("no state '" + std::string(stateName) + "' in '" + controller + "'");
    return;
  }
  // Tells OnEnable to keep this state instead of starting the default one.
  if (!isActiveAndEnabled()) playedWhileInactive_ = true;
  Enter(s, normalizedTime);
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!EnsureMachine()) return LogOnce("SetTrigger('" + std::string(trigger) + "') without a controller");
  if (!machine_->HasTrigger(trigger))
    return LogOnce("no trigger '" + std::string(trigger) + "' in '" + controller + "'");
  // Setting a trigger again before it is used has no further effect, so it drives one transition,
  // not two.
  if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  if (machine_ && !machine_->HasTrigger(trigger))
    return LogOnce("no trigger '" + std::string(trigger) + "' in '" + controller + "'");
  std::erase(triggers_, trigger);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
  return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

const std::string& Animator::GetCurrentStateName() const {
  const AnimatorState* s = State();
  return s ? s->name : kNoName;
}

bool Animator::IsInState(std::string_view stateName) const {
  const AnimatorState* s = State();
  return s && s->name == stateName;
}

bool Animator::HasState(std::string_view stateName) { return EnsureMachine() && machine_->FindState(stateName) >= 0; }

const std::string& Animator::currentStateTag() const {
  const AnimatorState* s = State();
  return s ? s->tag : kNoName;
}

float Animator::currentStateLength() const { return static_cast<float>(Length()); }

bool Animator::currentStateLoops() const { return Loops(); }

float Animator::normalizedTime() const {
  if (!State()) return 0;
  double length = Length();
  // A clip without length counts as finished, or as at its start if it loops.
  if (length <= 0) return Loops() ? 0.0f : 1.0f;
  double n = time_ / length;
  // At 3 seconds in a 2 second clip a loop reports 0.5, but a state that does not loop reports
  // 1.5.
  return static_cast<float>(Loops() ? n - std::floor(n) : n);
}

bool Animator::currentStateEnded() const { return State() && !Loops() && time_ >= Length(); }

int Animator::AddEventHandler(std::string eventName, std::function<void(const AnimationEvent&)> handler) {
  int id = nextHandlerId_++;
  handlers_.push_back({id, std::move(eventName), std::move(handler)});
  return id;
}

void Animator::RemoveEventHandler(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

// Looks the clip's targets up again, for use after the children have changed; state and time stay
// as they are.
void Animator::Rebind() {
  if (State()) {
    binding_.Bind(*State()->clip, gameObject(), [this](const std::string& p) { LogOnce(p); });
    Sample();
  }
}

// Each enabling restarts the default state from 0, unless Play was called while the animator was
// inactive.
void Animator::OnEnable() {
  if (playedWhileInactive_) {
    playedWhileInactive_ = false;
    return;
  }
  if (EnsureMachine()) Enter(machine_->defaultState, 0);
}

void Animator::OnDisable() {
  playedWhileInactive_ = false;
  triggers_.clear();
}

// Components come first, then handlers registered under the event's name, then the animationEvent
// listeners. The event counts as handled if any of the three had a taker.
void Animator::Dispatch(const AnimationEvent& event) {
  // Receivers are collected first: a handler may add or remove components.
  std::vector<Handle<Component>> receivers;
  for (const auto& c : gameObject().components())
    if (dynamic_cast<AnimationEventReceiver*>(c.get()) && !c->pendingDestroyOrRemoved()) receivers.emplace_back(*c);
  bool handled = !receivers.empty() || !animationEvent.Empty();
  for (auto& h : receivers) {
    Component* c = h.get();
    // An earlier receiver may have destroyed this one.
    if (!c) continue;
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
    Call(*c, "OnAnimationEvent", [&] { receiver->OnAnimationEvent(event); });
  }
  // Copied, because a handler may add or remove handlers while this runs; one removed meanwhile
  // still gets this event.
  std::vector<std::function<void(const AnimationEvent&)>> named;
  for (const Handler& h : handlers_)
    if (h.name == event.name) named.push_back(h.fn);
  handled |= !named.empty();
  for (auto& fn : named) Call(*this, "animation event handler", [&] { fn(event); });
  Call(*this, "animationEvent", [&] { animationEvent.Raise(event); });
  if (!handled) LogOnce("event '" + event.name + "' has no receiver");
}

void Animator::FireEvents(double from, double to) {
  const AnimatorState* s = State();
  if (!s) return;
  auto clip = s->clip;  // kept alive should a handler change the controller
  auto machine = machine_;
  int state = state_;
  bool loop = s->loop;
  bool changed = false;
  bool reachedEnd = false;
  WalkWindow(
      from, to, clip->length, loop, clip->events.size(), [&](size_t i) { return double{clip->events[i].time}; },
      [&](size_t i) {
        // A handler that plays another state ends this one's events.
        if (changed || state_ != state || machine_ != machine) {
          changed = true;
          return;
        }
        Dispatch(clip->events[i]);
      },
      [&] { reachedEnd = !loop; });
  // Only if the state is still the one that was walked; otherwise the flag would mark the newly
  // entered state as ended.
  if (reachedEnd && !changed && state_ == state && machine_ == machine) ended_ = true;
}

// The first transition in list order that fits wins, and one is taken per call. A negative from
// matches every state.
bool Animator::TryTransition() {
  if (!machine_) return false;
  double length = Length();
  // Counts whole plays and is not wrapped: an exit time of 2 on a looping 1.5 second clip waits
  // until 3 seconds. A clip without length counts as played once.
  double unwrapped = length > 0 ? time_ / length : 1.0;
  for (const AnimatorTransition& t : machine_->transitions) {
    if (t.from >= 0 && t.from != state_) continue;
    if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
    if (t.exitTime && unwrapped < *t.exitTime) continue;
    // Used up only when the transition is taken; a trigger that comes before the exit time stays
    // set and waits for it.
    if (!t.trigger.empty()) std::erase(triggers_, t.trigger);
    Enter(t.to, 0);
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  if (!EnsureMachine()) return;
  if (!State()) Enter(machine_->defaultState, 0);
  // Kept alive (and compared) should a handler below change the controller.
  std::shared_ptr<const AnimatorController> machine = machine_;
  const AnimatorState* s = State();
  double step = static_cast<double>(seconds) * speed * s->speed;
  // Time never runs backwards; a negative speed holds the state where it is.
  if (step < 0) step = 0;
  // The window normally starts where the last step stopped. For a state just entered it starts a
  // hair earlier, or at -1 when the time is 0, so that an event exactly at the start is not
  // missed.
  double from = fresh_ ? (time_ > 0 ? std::nextafter(time_, -1.0) : -1.0) : time_;
  fresh_ = false;
  // Remembered so that stateEnded is raised only in the step that reaches the end, not in each one
  // after it.
  bool wasEnded = ended_;
  int state = state_;
  time_ += step;
  // Before the events, so handlers see the object as it is at the new time.
  Sample();
  FireEvents(from, time_);
  // The machine is compared as well, since another controller may use the same state index.
  auto movedOn = [&] { return machine_ != machine || state_ != state; };
  if (movedOn()) return;  // an event handler played another state
  if (ended_ && !wasEnded) {
    std::string name = s->name;
    Call(*this, "stateEnded", [&] { stateEnded.Raise(name); });
    if (movedOn()) return;
  }
  // Comes last, so a trigger set by a handler in this step can act at once. The new state starts
  // at 0; time past the exit point is not carried over.
  TryTransition();
}

}  // namespace engine
