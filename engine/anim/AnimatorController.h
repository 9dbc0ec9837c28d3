#pragma once
// The state machine an Animator runs: named states, each playing one clip
// (with its speed, loop and tag), and transitions between them on triggers
// or when a state reaches an exit time. Data (see docs/animation.md), loaded
// once and shared.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::string tag;
  std::shared_ptr<const AnimationClip> clip;  // never null (an empty clip when missing)
  float speed = 1;
  bool loop = false;
};

struct AnimatorTransition {
  int from = -1;  // -1: from any state (checked before the state's own)
  int to = 0;
  std::string trigger;            // empty: none needed
  std::optional<float> exitTime;  // normalised time of `from` it waits for
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<std::string> triggers;  // every trigger name the machine knows
  int defaultState = 0;

  int FindState(std::string_view stateName) const;
  bool HasTrigger(std::string_view trigger) const;

  // Clips are inline objects or names of clip files ("anim/clips/pop").
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& doc, const std::string& name);
};

}  // namespace engine
