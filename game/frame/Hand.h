#pragma once
// The tutorial pointer: a picture over the game that mimes the gesture to
// make (a tap, a press dragged along, a traced line, a tap that follows a
// moving target). A game shows the hand by activating its object, starts one
// demonstration and hides the hand when the child has understood.
//
// Positions are design pixels of the hand's canvas (origin top-left, y down);
// z is kept for callers that layer pictures by depth. ClickWorld and
// ClickFollowTransform take world points and convert them every frame.
// Every demonstration loops until another starts, the hand's object is
// deactivated or the hand is destroyed. Pauses are real seconds; travels and
// traces advance with the game's frame time.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/services/Pair.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

class Hand : public engine::Component {
 public:
  using Action = std::function<void()>;

  Action callbackAction;                      // run when the hand's own button is tapped
  engine::Handle<engine::Animator> animator;  // states "Click", "Hold", "Release"
  // Progress 0..1 of a travel to blend 0..1. Without one from the scene the
  // hand lands on its target at the first frame.
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Constant(0, 1, 1);
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Image> image;
  engine::RoutineHandle routine;  // the demonstration now running

  // Each state as the hand plays it.
  engine::Event<const std::string&> played;

  void Click();
  void Hold();
  void Release();

  engine::Vector3 position() const;
  void Pos(engine::Vector3 pos);

  void TravelTo(engine::Vector3 pos, float time = 1, Action endCallback = {});
  void Click(engine::Vector3 pos);
  void ClickStatic();
  void ClickStatic(float times);
  // Glued to the screen image of a world point, tapping every 2 s (the first after 1 s).
  void ClickWorld(engine::Vector3 worldPos);
  void ClickFollowTransform(engine::Handle<engine::GameObject> target, float clickTime = 1);
  void HoldAndTravel(engine::Vector3 start, engine::Vector3 end, float time = 2, float holdTime = 0.5f);
  void ClickTravelClick(engine::Vector3 start, engine::Vector3 end);
  void HoldAndTrace(std::vector<Pair> path, float speed = 1, float delay = 0);

  void ButtonEnable(bool active);
  void ButtonCallback();

  // Ends the running demonstration; the hand stays where it is.
  void Stop();

  // A play that ends takes its lesson with it: the hand hides, so it never
  // points at anything over the finish screen.
  void Awake() override;
  void OnDestroy() override;
  bool demonstrating() const { return routine.IsRunning(); }

 private:
  void Play(const std::string& state);
  void Begin(engine::Routine r);
  // One frame of a travel from `from` to `to` after `t` of `time` seconds.
  void TravelFrame(engine::Vector3 from, engine::Vector3 to, double t, float time);
  bool ScreenPointOf(engine::Vector3 world, engine::Vector3& out) const;

  engine::Routine TravelRoutine(engine::Vector3 pos, float time, Action endCallback);
  engine::Routine ClickRoutine(engine::Vector3 pos);
  engine::Routine ClickStaticRoutine(float pause);
  engine::Routine ClickWorldRoutine(engine::Vector3 worldPos);
  engine::Routine FollowRoutine(engine::Handle<engine::GameObject> target, float clickTime);
  engine::Routine HoldAndTravelRoutine(engine::Vector3 start, engine::Vector3 end, float time, float holdTime);
  engine::Routine ClickTravelClickRoutine(engine::Vector3 start, engine::Vector3 end);
  engine::Routine TraceRoutine(std::vector<Pair> path, float speed, float delay);
};
