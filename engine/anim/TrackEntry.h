#pragma once
// One animation played on one track of a SkeletonAnimation: what SetAnimation
// and AddAnimation return. Entries are engine objects, so a Handle to one
// turns null once the entry has ended and been let go.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Handle.h"

namespace engine {

// An event keyed in a rig animation, with its payload.
struct SkeletonEvent {
  std::string name;
  float time = 0;  // in the animation
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class TrackEntry final : public Object {
 public:
  TrackEntry(std::shared_ptr<const SkeletonData> rig, const RigAnimation* animation, int track, bool loop);

  const std::string& name() const;
  int trackIndex() const { return track_; }
  bool loop;
  // Seconds of the previous entry's play (from that entry's start) before
  // this one starts; on an empty track, seconds to wait.
  float delay = 0;
  float timeScale = 1;
  // Crossfade from the entry this one replaces.
  float mixDuration = 0;

  // Seconds played (scaled by timeScale), from the entry's start.
  float trackTime() const { return static_cast<float>(trackTime_); }
  // Where in the animation it is: wraps when looping, holds at the end when not.
  float animationTime() const;
  float duration() const;
  // A non-looping entry reached its end; a looping one finished a loop.
  bool complete() const { return completions_ > 0; }
  int loopsCompleted() const { return completions_; }
  bool started() const { return started_; }
  bool isEmptyAnimation() const { return animation_ == nullptr; }
  const RigAnimation* animation() const { return animation_; }

  // Callbacks of this entry only, called before the SkeletonAnimation's own.
  std::function<void(TrackEntry&)> onStart, onEnd, onComplete;
  std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

 private:
  friend class SkeletonTracks;
  std::shared_ptr<const SkeletonData> rig_;  // keeps animation_ valid
  const RigAnimation* animation_;            // null: the empty animation
  int track_;
  double trackTime_ = 0;
  double lastTime_ = -1;  // end of the last step's event window
  double mixTime_ = 0;
  int completions_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace engine
