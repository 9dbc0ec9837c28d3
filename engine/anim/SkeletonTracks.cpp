/*
 * Plays rig animations on numbered tracks and writes the result into a Skeleton. Each track has a
 * current entry, a queue of later ones and the entry it is fading from. `Update` moves time on and
 * starts queued entries; `Apply` then poses the skeleton from that state without advancing it.
 * Starts, ends, events and completions are recorded as notes, and `Drain` runs the callbacks once
 * the tracks have been changed, so a callback may call back into this class.
 */
#include "engine/anim/SkeletonTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/EventWindow.h"
#include "engine/core/Runtime.h"

namespace engine {

SkeletonTracks::SkeletonTracks(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Reads data_ because the parameter has been moved from by now.
  if (data_) defaultMix = data_->defaultMix;
}

void SkeletonTracks::SetData(std::shared_ptr<const SkeletonData> data) {
  // The old tracks are ended while data_ still holds the old rig, so onEnd callbacks see it. The
  // pair mixes go as well, since they hold pointers to that rig's animations.
  ClearTracks();
  tracks_.clear();
  mixes_.clear();
  data_ = std::move(data);
  defaultMix = data_ ? data_->defaultMix : 0;
}

// Creates tracks up to the one asked for and treats a negative number as 0. Growing the vector
// invalidates earlier Track references.
SkeletonTracks::Track& SkeletonTracks::TrackAt(int track) {
  track = std::max(track, 0);
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

// Looks first at the pairs given to SetMix, then at the rig's own mixes, then at this object's
// defaultMix. Animations are compared by address, so they must come from data_. A null side, as
// with an empty animation, can match only a SetMix pair.
float SkeletonTracks::MixFor(const RigAnimation* from, const RigAnimation* to) const {
  for (const PairMix& m : mixes_)
    if (m.from == from && m.to == to) return m.duration;
  if (data_ && from && to) {
    for (const SkeletonData::Mix& m : data_->mixes)
      if (&data_->animations[m.from] == from && &data_->animations[m.to] == to) return m.duration;
  }
  return defaultMix;
}

void SkeletonTracks::SetMix(const RigAnimation* from, const RigAnimation* to, float duration) {
  for (PairMix& m : mixes_)
    if (m.from == from && m.to == to) {
      m.duration = duration;
      return;
    }
  mixes_.push_back({from, to, duration});
}

// Goes through the runtime when there is both a living owner and a current runtime, and otherwise
// calls f directly.
template <class F>
void SkeletonTracks::Call(const char* what, F&& f) {
  Runtime* rt = Runtime::TryCurrent();
  if (Component* c = owner_.get(); c && rt)
    rt->Invoke(*c, what, std::forward<F>(f));
  else
    f();
}

void SkeletonTracks::Start(const std::shared_ptr<TrackEntry>& e) {
  e->started_ = true;
  // The first window walked then begins before time 0, so an event at 0 lies inside it.
  e->lastTime_ = -1;
  notes_.push_back({Note::Kind::Start, e, {}});
}

void SkeletonTracks::End(const std::shared_ptr<TrackEntry>& e) {
  // An entry that never started gets no End, and one that did gets it only once, however many
  // paths lead here.
  if (!e->started_ || e->ended_) return;
  e->ended_ = true;
  notes_.push_back({Note::Kind::End, e, {}});
}

// Notes what happens between two track times. The event name comes from the entry's own rig, so it
// doesn't depend on data_. completions_ rises at once, while onComplete waits for Drain.
void SkeletonTracks::Walk(const std::shared_ptr<TrackEntry>& e, double from, double to) {
  const RigAnimation* anim = e->animation_;
  if (!anim) return;
  WalkWindow(
      from, to, anim->duration, e->loop, anim->events.size(), [&](size_t i) { return double{anim->events[i].time}; },
      [&](size_t i) {
        const EventKey& k = anim->events[i];
        SkeletonEvent ev{e->rig_->events[k.event].name, k.time, k.intValue, k.floatValue, k.stringValue};
        notes_.push_back({Note::Kind::Event, e, std::move(ev)});
      },
      [&] {
        ++e->completions_;
        notes_.push_back({Note::Kind::Complete, e, {}});
      });
}

Handle<TrackEntry> SkeletonTracks::SetAnimation(int track, const RigAnimation* animation, bool loop) {
  if (!animation) return {};
  Track& t = TrackAt(track);
  t.queue.clear();
  auto entry = std::make_shared<TrackEntry>(data_, animation, std::max(track, 0), loop);
  // The old entry is ended now, yet stays in mixingFrom to supply its pose during the fade. One
  // that hasn't started is replaced without a note.
  if (auto old = t.current; old && old->started_) {
    entry->mixDuration = MixFor(old->animation_, animation);
    t.mixingFrom = old;
    End(old);
  }
  t.current = entry;
  // Callbacks may add tracks and so move the vector, which is why `t` isn't used after this.
  Drain();
  return Handle<TrackEntry>(entry.get());
}

Handle<TrackEntry> SkeletonTracks::AddAnimation(int track, const RigAnimation* animation, bool loop, float delay) {
  if (!animation) return {};
  Track& t = TrackAt(track);
  auto entry = std::make_shared<TrackEntry>(data_, animation, std::max(track, 0), loop);
  std::shared_ptr<TrackEntry> last = t.queue.empty() ? t.current : t.queue.back();
  // On an idle track the entry becomes current, and UpdateTrack counts its delay down before
  // starting it.
  if (!last) {
    entry->delay = std::max(delay, 0.0f);
    t.current = entry;
    return Handle<TrackEntry>(entry.get());
  }
  // Zero or less means after the previous entry, in that entry's track time. With a duration of 2
  // and 5 already played, a loop gives 2 * (1 + 2) = 6, the end of the running pass, and a single
  // play gives 5, so at once. An entry still in the queue counts as 0 played.
  if (delay <= 0) {
    double d = last->duration();
    double played = last == t.current ? last->trackTime_ : 0;
    if (d <= 0)
      delay = static_cast<float>(played);
    else if (last->loop)
      delay = static_cast<float>(d * (1 + std::floor(played / d)));
    else
      delay = static_cast<float>(std::max(d, played));
  }
  entry->delay = delay;
  entry->mixDuration = MixFor(last->animation_, animation);
  t.queue.push_back(entry);
  return Handle<TrackEntry>(entry.get());
}

Handle<TrackEntry> SkeletonTracks::SetEmptyAnimation(int track, float mixDuration) {
  Track& t = TrackAt(track);
  t.queue.clear();
  // A null animation poses nothing, so fading to it lets the old entry's keys die away.
  auto entry = std::make_shared<TrackEntry>(data_, nullptr, std::max(track, 0), false);
  entry->mixDuration = std::max(mixDuration, 0.0f);
  if (auto old = t.current; old && old->started_) {
    t.mixingFrom = old;
    End(old);
  }
  t.current = entry;
  Drain();
  return Handle<TrackEntry>(entry.get());
}

Handle<TrackEntry> SkeletonTracks::AddEmptyAnimation(int track, float mixDuration, float delay) {
  Track& t = TrackAt(track);
  std::shared_ptr<TrackEntry> last = t.queue.empty() ? t.current : t.queue.back();
  if (!last) return SetEmptyAnimation(track, mixDuration);
  auto entry = std::make_shared<TrackEntry>(data_, nullptr, std::max(track, 0), false);
  if (delay <= 0) {
    double d = last->duration();
    double played = last == t.current ? last->trackTime_ : 0;
    delay = static_cast<float>(d <= 0 ? played : last->loop ? d * (1 + std::floor(played / d)) : std::max(d, played));
  }
  entry->delay = delay;
  entry->mixDuration = std::max(mixDuration, 0.0f);
  t.queue.push_back(entry);
  return Handle<TrackEntry>(entry.get());
}

// The entry in mixingFrom needs no End here, as it got one when it was replaced.
void SkeletonTracks::Empty(Track& t) {
  t.queue.clear();
  t.mixingFrom.reset();
  if (auto old = t.current) {
    t.current.reset();
    End(old);
  }
}

void SkeletonTracks::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Empty(tracks_[track]);
  Drain();
}

void SkeletonTracks::ClearTracks() {
  for (int i = 0; i < trackCount(); ++i) Empty(tracks_[i]);
  Drain();
}

Handle<TrackEntry> SkeletonTracks::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track].current) return {};
  return Handle<TrackEntry>(tracks_[track].current.get());
}

void SkeletonTracks::SetTrackTimeScale(int track, float scale) { TrackAt(track).timeScale = scale; }

float SkeletonTracks::GetTrackTimeScale(int track) const {
  return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track].timeScale : 1.0f;
}

void SkeletonTracks::UpdateTrack(Track& t, float seconds) {
  std::shared_ptr<TrackEntry> e = t.current;
  if (!e) return;
  double delta = static_cast<double>(seconds) * timeScale * t.timeScale;
  if (delta < 0) delta = 0;
  if (!e->started_) {
    if (e->delay > 0) {
      e->delay -= static_cast<float>(delta);
      if (e->delay > 0) return;
      // Time beyond the delay is carried into the animation: with 0.1 left and a step of 0.25, it
      // starts 0.15 in.
      delta = -e->delay;
      e->delay = 0;
    }
    Start(e);
  }
  double now = e->trackTime_ + delta * e->timeScale;
  // Queued entries start when this one has played their delay; a big step
  // may run through several.
  while (!t.queue.empty() && now >= t.queue.front()->delay) {
    std::shared_ptr<TrackEntry> next = t.queue.front();
    t.queue.pop_front();
    double at = next->delay;
    Walk(e, e->lastTime_, at);
    e->trackTime_ = e->lastTime_ = at;
    // Turns the overshoot back into time before the entry's own scale. At scale 2, passing a delay
    // of 2.0 by 0.5 leaves 0.25 for the next entry. The test avoids dividing by zero.
    double rest = e->timeScale != 0 ? (now - at) / e->timeScale : 0;
    t.mixingFrom = next->mixDuration > 0 ? e : nullptr;
    End(e);
    next->delay = 0;
    t.current = next;
    e = next;
    Start(e);
    delta = rest;
    now = rest * e->timeScale;
  }
  Walk(e, e->lastTime_, now);
  e->trackTime_ = e->lastTime_ = now;
  if (auto from = t.mixingFrom) {
    e->mixTime_ += delta;
    // The outgoing entry keeps moving but isn't walked, so it fires no more events while it fades.
    from->trackTime_ += delta * from->timeScale;
    if (e->mixDuration <= 0 || e->mixTime_ >= e->mixDuration) t.mixingFrom.reset();
  }
  // The empty animation clears its track once it has faded the keys out.
  if (e->isEmptyAnimation() && !t.mixingFrom && t.queue.empty() && e->trackTime_ >= e->mixDuration) {
    t.current.reset();
    End(e);
  }
}

void SkeletonTracks::Update(float seconds) {
  for (Track& t : tracks_) UpdateTrack(t, seconds);
  Drain();
}

void SkeletonTracks::Drain() {
  // A call made from within a callback returns here, and the outer loop picks up its notes.
  if (draining_) return;
  draining_ = true;
  // Callbacks may queue more notes (a SetAnimation in onEnd); they run too.
  for (size_t i = 0; i < notes_.size(); ++i) {
    // Copied because a callback may grow notes_ and move its elements. The copy also keeps the
    // entry alive.
    Note note = notes_[i];
    TrackEntry& e = *note.entry;
    switch (note.kind) {
      case Note::Kind::Start:
        if (e.onStart) Call("onStart", [&] { e.onStart(e); });
        Call("onStart", [&] { onStart.Raise(e); });
        break;
      case Note::Kind::Event:
        if (e.onEvent) Call("onEvent", [&] { e.onEvent(e, note.event); });
        Call("onEvent", [&] { onEvent.Raise(e, note.event); });
        break;
      case Note::Kind::Complete:
        if (e.onComplete) Call("onComplete", [&] { e.onComplete(e); });
        Call("onComplete", [&] { onComplete.Raise(e); });
        break;
      case Note::Kind::End:
        if (e.onEnd) Call("onEnd", [&] { e.onEnd(e); });
        Call("onEnd", [&] { onEnd.Raise(e); });
        break;
    }
  }
  notes_.clear();
  draining_ = false;
}

// Tracks are applied in order, each on top of the pose left by those before it.
void SkeletonTracks::Apply(Skeleton& skeleton) {
  skeleton.ResetPose();
  for (Track& t : tracks_) {
    TrackEntry* e = t.current.get();
    if (!e || !e->started_) continue;
    TrackEntry* from = t.mixingFrom.get();
    // Also keeps the division below from having a zero divisor.
    if (!from || e->mixDuration <= 0) {
      if (e->animation_) skeleton.Apply(*e->animation_, e->animationTime());
      continue;
    }
    // Both poses from the same start, then a blend between them, so values
    // keyed by only one of the two fade rather than jump.
    float m = static_cast<float>(std::clamp(e->mixTime_ / e->mixDuration, 0.0, 1.0));
    savedBones_ = skeleton.bones;
    savedSlots_ = skeleton.slots;
    if (from->animation_) skeleton.Apply(*from->animation_, from->animationTime());
    fromBones_ = skeleton.bones;
    fromSlots_ = skeleton.slots;
    skeleton.bones = savedBones_;
    skeleton.slots = savedSlots_;
    if (e->animation_) skeleton.Apply(*e->animation_, e->animationTime());
    for (size_t i = 0; i < skeleton.bones.size(); ++i) {
      BonePose& to = skeleton.bones[i];
      const BonePose& f = fromBones_[i];
      to.x = f.x + (to.x - f.x) * m;
      to.y = f.y + (to.y - f.y) * m;
      to.rotation = f.rotation + Mathf::DeltaAngle(f.rotation, to.rotation) * m;
      to.scaleX = f.scaleX + (to.scaleX - f.scaleX) * m;
      to.scaleY = f.scaleY + (to.scaleY - f.scaleY) * m;
    }
    for (size_t i = 0; i < skeleton.slots.size(); ++i) {
      SlotPose& to = skeleton.slots[i];
      to.color = Color::Lerp(fromSlots_[i].color, to.color, m);
      // Attachments can't be blended, so the old one shows until the fade is half done.
      if (m < 0.5f) to.attachment = fromSlots_[i].attachment;
    }
  }
  skeleton.UpdateWorldTransform();
}

}  // namespace engine
