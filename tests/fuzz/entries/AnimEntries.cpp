/*
 * Feeds arbitrary bytes to the JSON loaders for rigs, animation clips and state machines, then
 * checks what they built. Bytes that do not parse end the run with an empty answer, since the
 * loaders are on trial and not the parser. A loaded object first has its indices compared with the
 * sizes of its own tables, and its event ints with the JSON they came from; only then is it posed
 * or sampled. The sampled values are dropped, as those calls need only finish. The first broken
 * rule is returned as text.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "tests/fuzz/FuzzEntries.h"

namespace fuzz {
namespace {

std::optional<nlohmann::json> ParseJson(const std::uint8_t* data, std::size_t size) {
  // The false turns exceptions off: malformed text gives a discarded value instead of a throw that
  // would end the run as a finding.
  nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

// Every whole number an int holds among the "int" fields of a list (or
// object) of events: what a loaded event's int may be, besides its default.
std::vector<int> WholeInts(const nlohmann::json* events) {
  std::vector<int> ints;
  // Iterating a JSON object visits its values, so events keyed by name and events in a list share
  // the loop below.
  if (!events || !events->is_structured()) return ints;
  for (const nlohmann::json& e : *events) {
    if (!e.is_object() || !e.contains("int") || !e["int"].is_number()) continue;
    const nlohmann::json& v = e["int"];
    // Fractions are cut toward zero, so 3.9 counts as 3 and -0.5 as 0.
    const double whole = v.is_number_float() ? std::trunc(v.get<double>()) : 0;
    // Unsigned is asked first because is_number_integer() is true for it too, and
    // 18446744073709551615 read as int64 would turn into -1 and pass. Floats are range-checked
    // before the cast, which is undefined outside int: 2147483647.5 is kept as 2147483647, while
    // 2147483648.0 is left out.
    if (v.is_number_unsigned()  ? v.get<std::uint64_t>() <= INT_MAX
        : v.is_number_integer() ? v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX
                                : whole >= INT_MIN && whole <= INT_MAX)
      ints.push_back(v.is_number_float() ? static_cast<int>(whole) : v.get<int>());
  }
  return ints;
}

bool Holds(const std::vector<int>& ints, int value, int fallback) {
  return value == fallback || std::find(ints.begin(), ints.end(), value) != ints.end();
}

// Null in gives null out, so lookups can be nested without a check at each level. The result
// points into the document and lives no longer than it.
const nlohmann::json* Member(const nlohmann::json* object, const std::string& key) {
  if (!object || !object->is_object()) return nullptr;
  auto it = object->find(key);
  return it == object->end() ? nullptr : &*it;
}

// Times worth sampling a timeline of length `length` at.
std::vector<float> SampleTimes(float length) {
  // Before the start, at it, shortly after it, and far past the end of an ordinary timeline.
  std::vector<float> t = {-1.0f, 0.0f, 0.37f, 1e9f};
  // A length of 2 adds 1, 2 and 2.1: the middle, the exact end and just beyond. An infinite or NaN
  // length would only add times of the same kind.
  if (std::isfinite(length)) {
    t.push_back(length * 0.5f);
    t.push_back(length);
    t.push_back(length + 0.1f);
  }
  return t;
}

// `doc` is the clip's JSON, when it came from the input.
std::string Clip(const engine::AnimationClip& clip, const nlohmann::json* doc) {
  const std::vector<int> ints = WholeInts(Member(doc, "events"));
  for (const engine::AnimationEvent& e : clip.events)
    if (doc && !Holds(ints, e.intParameter, 0)) return "an event's int is no whole number its file holds";
  for (float t : SampleTimes(clip.length)) {
    for (const engine::ClipCurve& c : clip.curves) c.curve.Evaluate(t);
    for (const engine::ClipSteps& s : clip.steps)
      if (!s.keys.empty()) s.At(t);
  }
  return {};
}

}  // namespace

// A rig from any JSON loads, poses at any time of each animation, and every
// index it holds points inside its own tables.
std::string Skeleton(const std::uint8_t* data, std::size_t size) {
  auto doc = ParseJson(data, size);
  if (!doc) return {};
  auto rig = engine::SkeletonData::FromJson(*doc, "fuzz");
  if (!rig) return "no rig";
  const int bones = static_cast<int>(rig->bones.size());
  const int slots = static_cast<int>(rig->slots.size());
  // A bone naming itself is refused too. Bone 2 may name 0, 1 or a negative number, so a walk in
  // index order meets each parent before its children.
  for (int i = 0; i < bones; ++i)
    if (rig->bones[i].parent >= i) return "a bone's parent comes after it";
  for (const engine::SlotData& s : rig->slots) {
    if (s.bone < 0 || s.bone >= bones) return "a slot on a missing bone";
    // The cast keeps the comparison signed; against an unsigned size, an index of -1 would become
    // huge and be reported.
    if (s.attachment >= static_cast<int>(rig->attachments.size())) return "a slot with a missing attachment";
  }
  for (const engine::AttachmentData& a : rig->attachments)
    if (a.slot < 0 || a.slot >= slots) return "an attachment on a missing slot";
  const std::vector<int> eventInts = WholeInts(Member(&*doc, "events"));
  for (const engine::EventData& e : rig->events)
    if (!Holds(eventInts, e.intValue, 0)) return "an event's int is no whole number its file holds";
  for (const engine::RigAnimation& animation : rig->animations) {
    const std::vector<int> keyInts = WholeInts(Member(Member(Member(&*doc, "animations"), animation.name), "events"));
    for (const engine::EventKey& k : animation.events) {
      // Must come before the int check, which uses this index to look up the event.
      if (k.event < 0 || k.event >= static_cast<int>(rig->events.size())) return "an event key of a missing event";
      // A key without its own int takes its event's: if the event holds 5, a key may read 5 though
      // its own JSON never says so.
      if (!Holds(keyInts, k.intValue, rig->events[k.event].intValue))
        return "an event key's int is no whole number its file holds";
    }
  }
  // Built only after the checks above, so no pose runs on indices already known to be bad.
  engine::Skeleton skeleton(rig);
  for (const engine::RigAnimation& animation : rig->animations) {
    for (float t : SampleTimes(animation.duration)) {
      skeleton.ResetPose();
      skeleton.Apply(animation, t);
      skeleton.Apply(animation, t, 0.5f);
      skeleton.UpdateWorldTransform();
    }
    // Pairs each animation with the first one, and the first with itself. Inside this loop the
    // table is never empty, so data() points at a real entry.
    rig->MixDuration(&animation, rig->animations.data());
  }
  skeleton.SetToSetupPose();
  skeleton.UpdateWorldTransform();
  return {};
}

// The first byte picks the loader: a clip, or a state machine.
std::string Animation(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  // Only the lowest bit counts: a leading '0' (0x30) picks the clip, '1' (0x31) the state machine.
  // The JSON starts at the second byte.
  const bool machine = data[0] & 1;
  auto doc = ParseJson(data + 1, size - 1);
  if (!doc) return {};
  if (!machine) {
    auto clip = engine::AnimationClip::FromJson(*doc, "fuzz");
    return clip ? Clip(*clip, &*doc) : "no clip";
  }
  auto controller = engine::AnimatorController::FromJson(*doc, "fuzz");
  if (!controller) return "no state machine";
  const int states = static_cast<int>(controller->states.size());
  if (states > 0 && (controller->defaultState < 0 || controller->defaultState >= states))
    return "the default state is missing";
  // Only `from` may be -1; `to` must name a state, so with no states at all any transition is
  // reported.
  for (const engine::AnimatorTransition& t : controller->transitions)
    if (t.from < -1 || t.from >= states || t.to < 0 || t.to >= states) return "a transition to a missing state";
  const nlohmann::json* stateDocs = Member(&*doc, "states");
  for (const engine::AnimatorState& s : controller->states) {
    if (!s.clip) return "a state without a clip";
    // A state's own clip is an object beside its name (the first state of
    // that name is the one kept); a named clip is a shipped asset.
    const nlohmann::json* own = nullptr;
    for (const nlohmann::json& st : *stateDocs)
      if (const nlohmann::json* n = Member(&st, "name"); n && *n == s.name) {
        own = Member(&st, "clip");
        break;
      }
    // A clip that is not given as an object passes null, which skips the event check but still
    // samples its curves.
    if (std::string problem = Clip(*s.clip, own && own->is_object() ? own : nullptr); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace fuzz
