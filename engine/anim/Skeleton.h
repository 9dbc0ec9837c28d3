#pragma once
// One instance of a rig: the current local pose of every bone, their world
// transforms in rig space (design pixels, y up), and each slot's colour and
// attachment. Slots keep a base colour and attachment (the setup pose, or
// what the game set) that every frame starts from before animations key
// over it; bones start every frame from the setup pose.
#include <memory>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotPose {
  Color color = Color::White();
  int attachment = -1;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

  // Tint of every slot.
  Color color = Color::White();
  std::vector<BonePose> bones;  // local, relative to the parent bone
  std::vector<SlotPose> slots;  // as drawn this frame
  std::vector<SlotPose> slotBases;

  // Bones to the setup pose, slots to their bases.
  void ResetPose();
  // Slot bases back to the rig's setup colours and attachments too.
  void SetToSetupPose();
  void UpdateWorldTransform();
  // Rig space of each bone (valid after UpdateWorldTransform).
  const Affine2D& BoneWorld(int bone) const { return world_[bone]; }

  // Keys one animation at `time` over the current pose: bones relative to
  // their setup values, slots with the keyed colour and attachment. With
  // `alpha` below 1 bone values and colours move only that far from the
  // pose towards the keys (attachments switch from alpha 0.5).
  void Apply(const RigAnimation& animation, float time, float alpha = 1);

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Affine2D> world_;
};

}  // namespace engine
