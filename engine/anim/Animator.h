#pragma once
// Plays a state machine of clips on its object (and children, by path):
// named states, each playing one clip with its speed, loop and tag, and
// transitions on triggers or at a state's end. The machine is data, named by
// `controller` ("anim/stars_cloud"), loaded on first use.
//
// Animators advance in the runtime's Animation stage (AnimationSystem) on
// game time, or on real time with UpdateMode::UnscaledTime. A trigger set
// during Update is taken in the same frame. When an animator is enabled it
// starts again from its default state, unless Play chose a state while it
// was inactive.
//
// Unknown state and trigger names are logged once each and change nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Animator : public Component {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  Animator();
  Animator(const Animator& other);
  ~Animator() override;

  std::string controller;  // asset name of the state machine
  float speed = 1;         // multiplies every state's speed
  UpdateMode updateMode = UpdateMode::Normal;

  // A non-looping state reached its end (once per entry), with its name.
  Event<const std::string&> stateEnded;
  // Every clip event, after the receivers and handlers of its name.
  Event<const AnimationEvent&> animationEvent;

  // Enters the state at a normalised time (0 = its start), also when it is
  // the current state already.
  void Play(std::string_view state, float normalizedTime = 0);
  // Triggers stay set until a transition uses them or they are reset.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  const std::string& GetCurrentStateName() const;
  bool IsInState(std::string_view state) const;
  bool HasState(std::string_view state);
  const std::string& currentStateTag() const;
  // 0..1 through the current loop; a non-looping state goes on past 1 once
  // it has ended.
  float normalizedTime() const;
  float stateTime() const { return static_cast<float>(time_); }
  float currentStateLength() const;
  bool currentStateLoops() const;
  // The current state does not loop and has reached its end.
  bool currentStateEnded() const;

  // Handlers of one event name; the id removes them again.
  int AddEventHandler(std::string eventName, std::function<void(const AnimationEvent&)> handler);
  void RemoveEventHandler(int id);

  // One step of `seconds` (before speeds). The Animation stage calls it.
  void Advance(float seconds);
  // Looks the animated children up again (after building them at run time).
  void Rebind();
  // The machine, loaded if needed; null without a controller name.
  const AnimatorController* machine();

  void OnEnable() override;
  void OnDisable() override;

  // Every animator that exists, in creation order.
  static const std::vector<Animator*>& all();

 private:
  bool EnsureMachine();
  void Enter(int state, float normalizedTime);
  void Sample();
  bool TryTransition();
  void FireEvents(double from, double to);
  void Dispatch(const AnimationEvent& event);
  void LogOnce(const std::string& problem);
  double Length() const;
  bool Loops() const;
  const AnimatorState* State() const;

  std::shared_ptr<const AnimatorController> machine_;
  std::string loadedName_;
  int state_ = -1;
  double time_ = 0;
  bool fresh_ = true;  // no step played in this state yet
  bool ended_ = false;
  bool playedWhileInactive_ = false;
  std::vector<std::string> triggers_;
  ClipBinding binding_;  // the current state's clip, bound on entry
  struct Handler {
    int id;
    std::string name;
    std::function<void(const AnimationEvent&)> fn;
  };
  std::vector<Handler> handlers_;
  int nextHandlerId_ = 1;
  std::unordered_set<std::string> logged_;
};

}  // namespace engine
