/*
 * Answers queries about an entry's animation, giving the empty animation a placeholder name and a
 * length of 0.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
const std::string kEmpty = "<empty>";
}

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> rig, const RigAnimation* animation, int track, bool looping)
    : loop(looping), rig_(std::move(rig)), animation_(animation), track_(track) {}

const std::string& TrackEntry::name() const { return animation_ ? animation_->name : kEmpty; }

float TrackEntry::duration() const { return animation_ ? animation_->duration : 0; }

float TrackEntry::animationTime() const {
  double d = duration();
  if (d <= 0) return 0;
  // At 5 seconds into a 2 second animation this gives 1; without looping the line below gives 2.
  if (loop) return static_cast<float>(std::fmod(trackTime_, d));
  return static_cast<float>(std::min(trackTime_, d));
}

}  // namespace engine
