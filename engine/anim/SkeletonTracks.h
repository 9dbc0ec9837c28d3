#pragma once
// The tracks of a SkeletonAnimation. Each track plays one entry at a time
// and holds a queue of entries to follow it; tracks apply in index order, a
// higher track keying over what the lower ones keyed. Replacing an entry
// that has played crossfades from it for the new entry's mixDuration.
//
// Callbacks are collected while the tracks step and called afterwards, in
// order: for an entry reaching its end with another queued after it, its
// events, its complete, its end, then the next one's start and events. An
// entry starts on the first step after it became current (so callbacks set
// on the returned entry hear its start). Entries replaced or cleared before
// they started end silently.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class SkeletonTracks {
 public:
  explicit SkeletonTracks(std::shared_ptr<const SkeletonData> data = nullptr);
  SkeletonTracks(const SkeletonTracks&) = delete;
  SkeletonTracks& operator=(const SkeletonTracks&) = delete;

  // Callbacks for every entry of every track (after the entry's own).
  Event<TrackEntry&> onStart, onEnd, onComplete;
  Event<TrackEntry&, const SkeletonEvent&> onEvent;
  float timeScale = 1;

  // A new rig: every track is cleared (their entries end) first.
  void SetData(std::shared_ptr<const SkeletonData> data);

  // Game code is called through the owner, so a throwing callback is logged
  // against it and play goes on.
  void SetOwner(Component& owner) { owner_ = owner; }

  // Null (an empty handle) when `animation` is null.
  Handle<TrackEntry> SetAnimation(int track, const RigAnimation* animation, bool loop);
  // Queued after the track's last entry. With delay > 0 it starts that many
  // seconds after the previous entry started; with delay <= 0 when the
  // previous one ends (a looping one: at the end of the loop it is in).
  Handle<TrackEntry> AddAnimation(int track, const RigAnimation* animation, bool loop, float delay);
  // The empty animation fades the track's keys out over `mixDuration`;
  // then the track is cleared.
  Handle<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  Handle<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  Handle<TrackEntry> GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  void SetTrackTimeScale(int track, float scale);
  float GetTrackTimeScale(int track) const;
  // Crossfade for one pair of animations, over the rig's own.
  void SetMix(const RigAnimation* from, const RigAnimation* to, float duration);
  float defaultMix = 0;

  void Update(float seconds);
  // The pose of every track onto the skeleton (from the setup pose and the
  // slots' bases), then its world transforms.
  void Apply(Skeleton& skeleton);

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::shared_ptr<TrackEntry> mixingFrom;
    std::deque<std::shared_ptr<TrackEntry>> queue;
    float timeScale = 1;
  };
  struct Note {
    enum class Kind { Start, Event, Complete, End } kind;
    std::shared_ptr<TrackEntry> entry;
    SkeletonEvent event;
  };
  Track& TrackAt(int track);
  float MixFor(const RigAnimation* from, const RigAnimation* to) const;
  void Start(const std::shared_ptr<TrackEntry>& e);
  void End(const std::shared_ptr<TrackEntry>& e);
  // Drops a track's queue, its mix and its current entry (which ends).
  void Empty(Track& t);
  void Walk(const std::shared_ptr<TrackEntry>& e, double from, double to);
  void UpdateTrack(Track& t, float seconds);
  void Drain();
  template <class F>
  void Call(const char* what, F&& f);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  struct PairMix {
    const RigAnimation* from;
    const RigAnimation* to;
    float duration;
  };
  std::vector<PairMix> mixes_;
  std::vector<Note> notes_;
  bool draining_ = false;
  Handle<Component> owner_;
  std::vector<BonePose> fromBones_, savedBones_;
  std::vector<SlotPose> fromSlots_, savedSlots_;
};

}  // namespace engine
