/*
 * Builds a state machine from a JSON document and looks up its states and triggers by name.
 * FromJson returns a machine even for a bad document: each problem is logged, the entry at fault
 * is left out and reading goes on. States are read first, because the default state, "next" and
 * the transitions are stored as indices into `states` and are resolved with FindState. Trigger
 * names are gathered last, from the transitions that were kept and then from the document's own
 * list.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/AnimationJson.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

void Problem(const std::string& name, const std::string& what) {
  Log::Error("Animation: state machine '" + name + "': " + what);
}

// An inline clip is named after its machine and state, such as "door:open", so messages about it
// can be traced; a string is looked up in the library. With neither, the result is an empty clip
// and not null, because FromJson reads clip->loop straight away.
std::shared_ptr<const AnimationClip> ClipOf(const json& state, const std::string& machine,
                                            const std::string& stateName) {
  auto c = state.find("clip");
  if (c != state.end() && c->is_object()) return AnimationClip::FromJson(*c, machine + ":" + stateName);
  if (c != state.end() && c->is_string()) return AnimationLibrary::Clip(c->get<std::string>());
  Problem(machine, "state '" + stateName + "' has no clip");
  return std::make_shared<AnimationClip>();
}

}  // namespace

// The match is exact. Transitions and defaultState keep the returned index, so `states` must not
// be reordered or shortened once they are filled in.
int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
  return std::find(triggers.begin(), triggers.end(), trigger) != triggers.end();
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const json& doc, const std::string& name) {
  auto machine = std::make_shared<AnimatorController>();
  machine->name = name;
  if (!doc.is_object()) {
    Problem(name, "not a JSON object");
    return machine;
  }
  if (auto s = doc.find("states"); s != doc.end() && s->is_array()) {
    for (const json& st : *s) {
      AnimatorState state;
      state.name = animjson::Text(st, "name");
      if (state.name.empty()) {
        Problem(name, "a state has no name");
        continue;
      }
      // The first state of a name wins, since FindState could never reach a second one.
      if (machine->FindState(state.name) >= 0) {
        Problem(name, "state '" + state.name + "' appears twice");
        continue;
      }
      state.tag = animjson::Text(st, "tag");
      state.speed = animjson::Number(st, "speed", 1);
      state.clip = ClipOf(st, name, state.name);
      // The clip's own loop setting is the default here, so the clip has to be resolved before
      // this line.
      state.loop = animjson::Flag(st, "loop", state.clip->loop);
      machine->states.push_back(std::move(state));
    }
  }
  if (machine->states.empty()) Problem(name, "no states");

  std::string def = animjson::Text(doc, "default");
  // Without a usable default the index stays 0, the first state listed. With no states at all it
  // is still 0 and then names nothing.
  if (!def.empty()) {
    int d = machine->FindState(def);
    if (d < 0)
      Problem(name, "default state '" + def + "' does not exist");
    else
      machine->defaultState = d;
  }

  auto stateIndex = [&](const std::string& stateName, const char* role) {
    int i = machine->FindState(stateName);
    if (i < 0) Problem(name, std::string("transition ") + role + " unknown state '" + stateName + "'");
    return i;
  };
  // A state's "next" is a transition taken when it ends.
  if (auto s = doc.find("states"); s != doc.end() && s->is_array()) {
    // This is a second pass because "next" may name a state further down the list. With states
    // "in" and "idle", a next of "idle" on "in" becomes {0, 1, no trigger, 1.0}.
    for (const json& st : *s) {
      std::string next = animjson::Text(st, "next");
      if (next.empty()) continue;
      int from = machine->FindState(animjson::Text(st, "name"));
      int to = stateIndex(next, "to");
      if (from >= 0 && to >= 0) machine->transitions.push_back({from, to, {}, 1.0f});
    }
  }
  if (auto t = doc.find("transitions"); t != doc.end() && t->is_array()) {
    for (const json& tr : *t) {
      AnimatorTransition transition;
      std::string from = animjson::Text(tr, "from", "*");
      if (from != "*" && from != "any") {
        transition.from = stateIndex(from, "from");
        // An unknown name also gives -1, which in a transition means any state, so keeping it
        // would let it fire from everywhere.
        if (transition.from < 0) continue;
      }
      transition.to = stateIndex(animjson::Text(tr, "to"), "to");
      if (transition.to < 0) continue;
      transition.trigger = animjson::Text(tr, "trigger");
      // A transition may carry both a trigger and an exit time; only one with neither is refused
      // below.
      if (tr.contains("exitTime") && tr["exitTime"].is_number()) transition.exitTime = tr["exitTime"].get<float>();
      if (transition.trigger.empty() && !transition.exitTime) {
        Problem(name, "a transition needs a trigger or an exit time: " + tr.dump());
        continue;
      }
      // Without a trigger it would be taken again at every step.
      if (transition.from < 0 && transition.trigger.empty()) {
        Problem(name, "a transition from any state needs a trigger: " + tr.dump());
        continue;
      }
      machine->transitions.push_back(std::move(transition));
    }
  }
  // Any-state transitions are checked first, each group in file order.
  std::stable_partition(machine->transitions.begin(), machine->transitions.end(),
                        [](const AnimatorTransition& t) { return t.from < 0; });
  auto addTrigger = [&](const std::string& trigger) {
    if (!trigger.empty() && !machine->HasTrigger(trigger)) machine->triggers.push_back(trigger);
  };
  for (const auto& t : machine->transitions) addTrigger(t.trigger);
  // Names listed here become known to HasTrigger even when no kept transition uses them.
  if (auto t = doc.find("triggers"); t != doc.end() && t->is_array())
    for (const json& trigger : *t)
      if (trigger.is_string()) addTrigger(trigger.get<std::string>());
  return machine;
}

}  // namespace engine
