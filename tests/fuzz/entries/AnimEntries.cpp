/*
 * Hands arbitrary JSON to the rig, clip and state machine loaders and uses whatever they build.
 * Bytes that are not JSON end the run with no problem, but once the text parses, a loader that
 * returns nothing is a finding. Indices are checked before a rig is posed, and sampled values are
 * thrown away, since sampling only has to get through.
 */
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "tests/fuzz/FuzzEntries.h"

namespace fuzz {
namespace {

// With exceptions switched off, bad text comes back as a discarded value, which becomes nullopt
// here.
std::optional<nlohmann::json> ParseJson(const std::uint8_t* data, std::size_t size) {
  nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

// Times worth sampling a timeline of length `length` at.
std::vector<float> SampleTimes(float length) {
  // Before the start, at it, inside and far past the end; a length of 2 adds 1, 2 and 2.1.
  std::vector<float> t = {-1.0f, 0.0f, 0.37f, 1e9f};
  if (std::isfinite(length)) {
    t.push_back(length * 0.5f);
    t.push_back(length);
    t.push_back(length + 0.1f);
  }
  return t;
}

std::string Clip(const engine::AnimationClip& clip) {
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
  // Bone 0 can therefore only have a negative parent, and a bone that is its own parent or part of
  // a loop is caught too.
  for (int i = 0; i < bones; ++i)
    if (rig->bones[i].parent >= i) return "a bone's parent comes after it";
  for (const engine::SlotData& s : rig->slots) {
    if (s.bone < 0 || s.bone >= bones) return "a slot on a missing bone";
    // A negative attachment passes; only the upper end is checked.
    if (s.attachment >= static_cast<int>(rig->attachments.size())) return "a slot with a missing attachment";
  }
  for (const engine::AttachmentData& a : rig->attachments)
    if (a.slot < 0 || a.slot >= slots) return "an attachment on a missing slot";
  engine::Skeleton skeleton(rig);
  for (const engine::RigAnimation& animation : rig->animations) {
    for (float t : SampleTimes(animation.duration)) {
      skeleton.ResetPose();
      skeleton.Apply(animation, t);
      skeleton.Apply(animation, t, 0.5f);
      skeleton.UpdateWorldTransform();
    }
    // The loop body runs only when there is an animation, so data() points at a real first one.
    rig->MixDuration(&animation, rig->animations.data());
  }
  skeleton.SetToSetupPose();
  skeleton.UpdateWorldTransform();
  return {};
}

// The first byte picks the loader: a clip, or a state machine.
std::string Animation(const std::uint8_t* data, std::size_t size) {
  // Without this, data[0] would be read from nothing and size - 1 would wrap round.
  if (size == 0) return {};
  // Only the lowest bit counts: a leading '0' (0x30) picks the clip, '1' (0x31) the state machine.
  const bool machine = data[0] & 1;
  auto doc = ParseJson(data + 1, size - 1);
  if (!doc) return {};
  if (!machine) {
    auto clip = engine::AnimationClip::FromJson(*doc, "fuzz");
    return clip ? Clip(*clip) : "no clip";
  }
  auto controller = engine::AnimatorController::FromJson(*doc, "fuzz");
  if (!controller) return "no state machine";
  const int states = static_cast<int>(controller->states.size());
  if (states > 0 && (controller->defaultState < 0 || controller->defaultState >= states))
    return "the default state is missing";
  // Only from may be -1. With no states at all, any transition is a finding.
  for (const engine::AnimatorTransition& t : controller->transitions)
    if (t.from < -1 || t.from >= states || t.to < 0 || t.to >= states) return "a transition to a missing state";
  for (const engine::AnimatorState& s : controller->states) {
    if (!s.clip) return "a state without a clip";
    Clip(*s.clip);
  }
  return {};
}

}  // namespace fuzz
