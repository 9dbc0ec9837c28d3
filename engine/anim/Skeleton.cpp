/*
 * Poses one instance of a rig. A frame starts with ResetPose, lets Apply key one or more
 * animations over the pose in turn, and ends with UpdateWorldTransform, which makes BoneWorld
 * match the new pose. Each Apply blends from what the previous one left, so the order of the calls
 * matters.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Index of the last key at or before `time` (0 before the first).
size_t KeyAt(const std::vector<float>& times, float time) {
  // With keys at 0, 0.5 and 1, a time of 0.5 gives index 1, because upper_bound stops at the first
  // later key. Apply indexes values with the result, so a timeline needs at least one key.
  auto it = std::upper_bound(times.begin(), times.end(), time);
  return it == times.begin() ? 0 : static_cast<size_t>(it - times.begin()) - 1;
}

// Fraction between key i and i + 1, eased by key i's curve; 0 past the last.
float Between(const std::vector<float>& times, const std::vector<KeyCurve>& curves, size_t i, float time) {
  // The time test also covers times before the first key, where the first value is held.
  if (i + 1 >= times.size() || time <= times[i]) return 0;
  float span = times[i + 1] - times[i];
  if (span <= 0) return 1;
  // With keys at 1 and 3, a time of 1.5 is 0.25 of the way before the curve eases it.
  return curves[i].Map(std::clamp((time - times[i]) / span, 0.0f, 1.0f));
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones.resize(data_->bones.size());
  slots.resize(data_->slots.size());
  slotBases.resize(data_->slots.size());
  world_.resize(data_->bones.size());
  // This fills the slot bases and the pose; the update after it makes BoneWorld usable before the
  // first animation.
  SetToSetupPose();
  UpdateWorldTransform();
}

void Skeleton::ResetPose() {
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneData& b = data_->bones[i];
    bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  slots = slotBases;
}

void Skeleton::SetToSetupPose() {
  for (size_t i = 0; i < slotBases.size(); ++i) slotBases[i] = {data_->slots[i].color, data_->slots[i].attachment};
  ResetPose();
}

void Skeleton::UpdateWorldTransform() {
  // Parents come before their children in the rig.
  for (size_t i = 0; i < bones.size(); ++i) {
    const BonePose& p = bones[i];
    Affine2D local = Affine2D::TRS({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
    int parent = data_->bones[i].parent;
    world_[i] = parent >= 0 ? world_[parent] * local : local;
  }
}

void Skeleton::Apply(const RigAnimation& animation, float time, float alpha) {
  for (const BoneTimeline& tl : animation.bones) {
    size_t i = KeyAt(tl.times, time);
    float f = Between(tl.times, tl.curves, i, time);
    Vector2 a = tl.values[i];
    Vector2 v = i + 1 < tl.values.size() ? a + (tl.values[i + 1] - a) * f : a;
    const BoneData& setup = data_->bones[tl.bone];
    BonePose& pose = bones[tl.bone];
    switch (tl.kind) {
      case BoneTimeline::Kind::Rotate: {
        // Turns the short way round: from 350 to 10 degrees the difference is 20, so halfway is
        // 360 and not 180.
        float target = i + 1 < tl.values.size() ? a.x + Mathf::DeltaAngle(a.x, tl.values[i + 1].x) * f : a.x;
        target += setup.rotation;
        pose.rotation += Mathf::DeltaAngle(pose.rotation, target) * alpha;
        break;
      }
      // Keys are offsets from the setup position. With setup x 10, pose x 10, a key of 5 and alpha
      // 0.5, the target is 15 and x becomes 12.5.
      case BoneTimeline::Kind::Translate:
        pose.x += (setup.x + v.x - pose.x) * alpha;
        pose.y += (setup.y + v.y - pose.y) * alpha;
        break;
      case BoneTimeline::Kind::Scale:
        // Scale keys multiply the setup scale: setup 2 with a key of 1.5 aims at 3.
        pose.scaleX += (setup.scaleX * v.x - pose.scaleX) * alpha;
        pose.scaleY += (setup.scaleY * v.y - pose.scaleY) * alpha;
        break;
    }
  }
  for (const ColorTimeline& tl : animation.colors) {
    size_t i = KeyAt(tl.times, time);
    float f = Between(tl.times, tl.curves, i, time);
    // Keyed colours are absolute, unlike the bone values, and replace the slot's base colour at
    // alpha 1.
    Color c = i + 1 < tl.colors.size() ? Color::Lerp(tl.colors[i], tl.colors[i + 1], f) : tl.colors[i];
    SlotPose& slot = slots[tl.slot];
    slot.color = Color::Lerp(slot.color, c, alpha);
  }
  // An attachment is an index and cannot be blended, so it switches whole at half strength.
  if (alpha >= 0.5f) {
    for (const AttachmentTimeline& tl : animation.attachments) {
      // Before the first key the slot keeps what it shows.
      if (time < tl.times.front()) continue;
      slots[tl.slot].attachment = tl.attachments[KeyAt(tl.times, time)];
    }
  }
}

}  // namespace engine
