#pragma once
// Events placed at times in animator clips. The animator hands each one to
// every component of its object that implements AnimationEventReceiver, and
// to handlers registered on the animator by name.
#include <string>

namespace engine {

struct AnimationEvent {
  std::string name;  // the function the clip calls
  float time = 0;    // in the clip, seconds
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
