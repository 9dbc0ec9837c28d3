/*
 * Plays a rig's animations on an object and draws the resulting figure. Nearly every call that
 * needs the rig goes through EnsureRig, which loads it on first use and again when the name in
 * `rig` changes. Advance steps the tracks and keys them over the skeleton's pose; Draw and the
 * bone and bounds queries then read that pose. Slot setters write both the base, which each frame
 * starts from, and the current pose. Drawing keeps a texture per attachment and asks for a new one
 * only when the size bucket, the picture or a cache generation has changed.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {
namespace {

// Built on first use, so a component made during static initialisation still finds it ready.
std::vector<SkeletonAnimation*>& Registry() {
  static std::vector<SkeletonAnimation*> all;
  return all;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation()
    : tracks_(std::make_unique<SkeletonTracks>()),
      onStart(tracks_->onStart),
      onEnd(tracks_->onEnd),
      onComplete(tracks_->onComplete),
      onEvent(tracks_->onEvent) {
  tracks_->SetOwner(*this);
  Registry().push_back(this);
}

// A copy starts from the same rig, settings, tint and slot bases, with no
// tracks playing and no listeners.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Renderer(o),
      tracks_(std::make_unique<SkeletonTracks>()),
      rig(o.rig),
      startAnimation(o.startAnimation),
      startLoop(o.startLoop),
      timeScale(o.timeScale),
      useUnscaledTime(o.useUnscaledTime),
      onStart(tracks_->onStart),
      onEnd(tracks_->onEnd),
      onComplete(tracks_->onComplete),
      onEvent(tracks_->onEvent),
      color_(o.color_) {
  // The copied skeleton brings its current pose and slot bases along. The texture entries start
  // empty and are looked up afresh, and startApplied_ stays false, so the copy begins its own
  // start animation at its first Advance.
  if (o.skeleton_) {
    skeleton_ = std::make_unique<Skeleton>(*o.skeleton_);
    loadedRig_ = o.loadedRig_;
    tracks_->SetData(skeleton_->dataPtr());
    tracks_->defaultMix = o.tracks_->defaultMix;
    textures_.resize(skeleton_->data().attachments.size());
  }
  tracks_->SetOwner(*this);
  Registry().push_back(this);
}

SkeletonAnimation::~SkeletonAnimation() {
  auto& r = Registry();
  // Searches from the newest end, so short-lived components are found quickly. next(it).base() is
  // the forward iterator to the very element `it` refers to, and erasing it keeps the rest in
  // creation order.
  if (auto it = std::find(r.rbegin(), r.rend(), this); it != r.rend()) r.erase(std::next(it).base());
}

const std::vector<SkeletonAnimation*>& SkeletonAnimation::all() { return Registry(); }

void SkeletonAnimation::LogOnce(const std::string& problem) {
  // insert reports false for a text already in the set. The set belongs to this component, so
  // another one with the same problem logs it too.
  if (!logged_.insert(problem).second) return;
  Log::Warning("SkeletonAnimation on '" + (attached() ? gameObject().name : std::string("?")) + "': " + problem);
}

// Returns true only when a rig with at least one bone is in place. With true, skeleton_ is set and
// textures_ has one entry per attachment, which the code indexing them relies on.
bool SkeletonAnimation::EnsureRig() {
  if (rig.empty()) {
    if (skeleton_) {
      // Track entries play animations owned by the rig data, so the tracks let go before the
      // skeleton gives up its share of it.
      tracks_->SetData(nullptr);
      skeleton_.reset();
      loadedRig_.clear();
    }
    return false;
  }
  // A rig that loads without bones is remembered under its name as well, so it is not loaded again
  // at every call.
  if (!skeleton_ || loadedRig_ != rig) {
    auto data = SkeletonData::Load(rig);
    tracks_->SetData(data);
    skeleton_ = std::make_unique<Skeleton>(std::move(data));
    loadedRig_ = rig;
    textures_.assign(skeleton_->data().attachments.size(), {});
    // A new rig gets the start animation again at the next Advance, unless an animation is set or
    // added first.
    startApplied_ = false;
  }
  return !skeleton_->data().bones.empty();
}

bool SkeletonAnimation::valid() { return EnsureRig(); }

Skeleton* SkeletonAnimation::skeleton() { return EnsureRig() ? skeleton_.get() : nullptr; }

const RigAnimation* SkeletonAnimation::FindAnimation(std::string_view animation) {
  if (!EnsureRig()) {
    LogOnce(rig.empty() ? "no rig to play '" + std::string(animation) + "'" : "rig '" + rig + "' did not load");
    return nullptr;
  }
  const RigAnimation* a = skeleton_->data().FindAnimation(animation);
  if (!a) LogOnce("rig '" + skeleton_->data().name + "' has no animation '" + std::string(animation) + "'");
  return a;
}

// Logs an unknown name, while HasSlot asks the rig directly and stays silent. FindBone and HasBone
// differ in the same way.
int SkeletonAnimation::FindSlot(std::string_view slot) {
  if (!EnsureRig()) return -1;
  int s = skeleton_->data().FindSlot(slot);
  if (s < 0) LogOnce("rig '" + skeleton_->data().name + "' has no slot '" + std::string(slot) + "'");
  return s;
}

int SkeletonAnimation::FindBone(std::string_view bone) {
  if (!EnsureRig()) return -1;
  int b = skeleton_->data().FindBone(bone);
  if (b < 0) LogOnce("rig '" + skeleton_->data().name + "' has no bone '" + std::string(bone) + "'");
  return b;
}

Handle<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
  const RigAnimation* a = FindAnimation(animation);
  if (!a) return {};
  // Keeps Advance from putting the start animation over this one. It must follow FindAnimation,
  // which may load the rig and clear the flag.
  startApplied_ = true;
  return tracks_->SetAnimation(track, a, loop);
}

Handle<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
  const RigAnimation* a = FindAnimation(animation);
  if (!a) return {};
  startApplied_ = true;
  return tracks_->AddAnimation(track, a, loop, delay);
}

// Leaves startApplied_ alone, so the start animation may still begin if track 0 has no current
// entry at the next Advance.
Handle<TrackEntry> SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
  if (!EnsureRig()) return {};
  return tracks_->SetEmptyAnimation(track, mixDuration);
}

Handle<TrackEntry> SkeletonAnimation::AddEmptyAnimation(int track, float mixDuration, float delay) {
  if (!EnsureRig()) return {};
  return tracks_->AddEmptyAnimation(track, mixDuration, delay);
}

void SkeletonAnimation::ClearTrack(int track) { tracks_->ClearTrack(track); }

void SkeletonAnimation::ClearTracks() { tracks_->ClearTracks(); }

Handle<TrackEntry> SkeletonAnimation::GetCurrent(int track) { return tracks_->GetCurrent(track); }

void SkeletonAnimation::SetTrackTimeScale(int track, float scale) { tracks_->SetTrackTimeScale(track, scale); }

void SkeletonAnimation::SetMix(std::string_view from, std::string_view to, float duration) {
  // Both names are looked up before either is tested, so two unknown names are both logged.
  const RigAnimation* a = FindAnimation(from);
  const RigAnimation* b = FindAnimation(to);
  if (a && b) tracks_->SetMix(a, b, std::max(duration, 0.0f));
}

void SkeletonAnimation::SetDefaultMix(float duration) {
  // Any pending rig load happens here, so the value is written after that load's SetData call, not
  // before it.
  EnsureRig();
  tracks_->defaultMix = std::max(duration, 0.0f);
}

bool SkeletonAnimation::HasAnimation(std::string_view animation) {
  return EnsureRig() && skeleton_->data().FindAnimation(animation) != nullptr;
}

float SkeletonAnimation::GetAnimationDuration(std::string_view animation) {
  const RigAnimation* a = FindAnimation(animation);
  return a ? a->duration : 0;
}

void SkeletonAnimation::SetSlotColor(std::string_view slot, Color color) {
  int s = FindSlot(slot);
  if (s < 0) return;
  // The base makes the colour last through later frames; the pose entry makes it show in a draw or
  // GetSlotColor before the next Advance.
  skeleton_->slotBases[s].color = color;
  skeleton_->slots[s].color = color;
}

void SkeletonAnimation::SetSlotAlpha(std::string_view slot, float alpha) {
  int s = FindSlot(slot);
  if (s < 0) return;
  skeleton_->slotBases[s].color.a = alpha;
  skeleton_->slots[s].color.a = alpha;
}

Color SkeletonAnimation::GetSlotColor(std::string_view slot) {
  int s = FindSlot(slot);
  return s < 0 ? Color::White() : skeleton_->slots[s].color;
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
  int s = FindSlot(slot);
  if (s < 0) return false;
  // -1 means nothing is shown, which is what an empty name asks for. An unknown name returns early
  // and leaves the slot as it was.
  int a = -1;
  if (!attachment.empty()) {
    a = skeleton_->data().FindAttachment(s, attachment);
    if (a < 0) {
      LogOnce("slot '" + std::string(slot) + "' has no attachment '" + std::string(attachment) + "'");
      return false;
    }
  }
  skeleton_->slotBases[s].attachment = a;
  skeleton_->slots[s].attachment = a;
  return true;
}

bool SkeletonAnimation::HasSlot(std::string_view slot) { return EnsureRig() && skeleton_->data().FindSlot(slot) >= 0; }

bool SkeletonAnimation::HasBone(std::string_view bone) { return EnsureRig() && skeleton_->data().FindBone(bone) >= 0; }

// Needs a loaded skeleton, so callers run EnsureRig first. At 100 pixels per unit, a bone 250
// pixels from the rig's origin lands 2.5 units from it, before the object's own scale.
Affine2D SkeletonAnimation::RigToWorld() const {
  float unit = 1.0f / skeleton_->data().pixelsPerUnit;
  return transform().localToWorldMatrix() * Affine2D{unit, 0, 0, unit, 0, 0};
}

Vector2 SkeletonAnimation::GetBoneWorldPosition(std::string_view bone) {
  int b = FindBone(bone);
  if (b < 0) return Vector2(transform().position());
  const Affine2D& w = skeleton_->BoneWorld(b);
  return RigToWorld().Apply({w.tx, w.ty});
}

float SkeletonAnimation::GetBoneWorldRotation(std::string_view bone) {
  int b = FindBone(bone);
  if (b < 0) return transform().rotation();
  Affine2D m = RigToWorld() * skeleton_->BoneWorld(b);
  return m.RotationDegrees();
}

void SkeletonAnimation::SetToSetupPose() {
  if (!EnsureRig()) return;
  skeleton_->SetToSetupPose();
  // Bone queries read the world transforms, which would otherwise still describe the old pose.
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Advance(float seconds) {
  if (!EnsureRig()) return;
  if (!startApplied_) {
    // Set before the lookup, so an unknown start animation is tried once per rig load and not at
    // every step.
    startApplied_ = true;
    if (!startAnimation.empty() && !tracks_->GetCurrent(0)) {
      if (const RigAnimation* a = FindAnimation(startAnimation)) tracks_->SetAnimation(0, a, startLoop);
    }
  }
  // Passed on at each step, so a change to the public field counts from the next Advance.
  tracks_->timeScale = timeScale;
  tracks_->Update(seconds);
  // A callback may have changed the rig.
  if (skeleton_ && loadedRig_ == rig) tracks_->Apply(*skeleton_);
}

// Gives the corners as bottom left, bottom right, top right, top left in rig orientation, an order
// Draw's texture coordinates depend on. It also fills the attachment's `source`, which
// MakeMissingTogether and Draw read straight after calling it.
void SkeletonAnimation::AttachmentCorners(int attachment, const Affine2D& toOutput, Vector2 (&out)[4]) {
  const AttachmentData& att = skeleton_->data().attachments[attachment];
  AttachmentTexture& cache = textures_[attachment];
  // A new Pictures generation means the kept pointer may no longer hold, so the source is fetched
  // again and its texture dropped with it.
  if (!cache.source || cache.sourceGeneration != Pictures::generation()) {
    cache.source = &Pictures::Get(att.picture);
    cache.sourceGeneration = Pictures::generation();
    cache.texture = {};
  }
  Vector2 size = cache.source->size;
  // The pivot is measured from the picture's top left, y down, and defaults to the centre. A 100
  // by 40 picture with pivot (50, 10) spans x from -50 to 50 and y from -30 to 10, putting the
  // pivot at the local origin.
  Vector2 pivot = att.pivot.value_or(size * 0.5f);
  // The picture's rows run down while rig space runs up.
  float x0 = -pivot.x, x1 = size.x - pivot.x, y0 = pivot.y - size.y, y1 = pivot.y;
  // Applied right to left: the attachment's own offset, then its slot's bone, then the output
  // space. An attachment without a slot follows bone 0.
  Affine2D m = toOutput * skeleton_->BoneWorld(att.slot >= 0 ? skeleton_->data().slots[att.slot].bone : 0) *
               Affine2D::TRS({att.x, att.y}, att.rotation, {att.scaleX, att.scaleY});
  out[0] = m.Apply({x0, y0});
  out[1] = m.Apply({x1, y0});
  out[2] = m.Apply({x1, y1});
  out[3] = m.Apply({x0, y1});
}

// Slots with an attachment count even when fully transparent. With no rig or nothing attached, the
// result is an empty rectangle at the object's position.
Rect SkeletonAnimation::GetWorldBounds() {
  Vector2 p = transform().position();
  if (!EnsureRig()) return {p.x, p.y, 0, 0};
  Affine2D toWorld = RigToWorld();
  bool any = false;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const SlotPose& slot : skeleton_->slots) {
    if (slot.attachment < 0) continue;
    Vector2 c[4];
    AttachmentCorners(slot.attachment, toWorld, c);
    for (const Vector2& v : c) {
      // The first corner seeds all four limits; starting from zero would stretch the box to the
      // world origin.
      if (!any) {
        minX = maxX = v.x;
        minY = maxY = v.y;
        any = true;
      }
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
    }
  }
  if (!any) return {p.x, p.y, 0, 0};
  return {minX, minY, maxX - minX, maxY - minY};
}

// A figure drawn for the first time (or after its textures went) asks for
// all its parts at once, so they are rasterised side by side rather than one
// after another.
void SkeletonAnimation::MakeMissingTogether(RenderContext& ctx, const Affine2D& toOutput) {
  // A cheap pass first, with no corner maths, since on most frames nothing is missing. A changed
  // size bucket or picture version does not count here; Draw renews those one at a time.
  bool missing = false;
  for (const SlotPose& slot : skeleton_->slots) {
    if (slot.attachment < 0) continue;
    const AttachmentTexture& cache = textures_[slot.attachment];
    missing = missing || !cache.texture.texture || cache.textureGeneration != ctx.textures->generation();
  }
  if (!missing) return;
  std::vector<TextureCache::Wanted> wanted;
  for (const SlotPose& slot : skeleton_->slots) {
    if (slot.attachment < 0 || (color_ * slot.color).a <= 0) continue;
    Vector2 screen[4];
    AttachmentCorners(slot.attachment, toOutput, screen);
    if (!ctx.Visible(screen)) continue;
    // The lengths of the bottom and right edges give the drawn width and height, whatever the
    // rotation.
    wanted.push_back({textures_[slot.attachment].source,
                      {Vector2::Distance(screen[0], screen[1]), Vector2::Distance(screen[1], screen[2])}});
  }
  // A single part gains nothing from a group request; Draw fetches it by itself.
  if (wanted.size() > 1) ctx.textures->MakeTogether(wanted);
}

void SkeletonAnimation::Draw(RenderContext& ctx) {
  if (!EnsureRig()) return;
  const SkeletonData& data = skeleton_->data();
  const Affine2D toOutput = ctx.worldToScreen * RigToWorld();
  MakeMissingTogether(ctx, toOutput);
  // The rig's slot order is the draw order: later slots are added to the batch after earlier ones
  // and so lie over them.
  for (size_t i = 0; i < data.slots.size(); ++i) {
    const SlotPose& slot = skeleton_->slots[i];
    if (slot.attachment < 0) continue;
    Color tint = color_ * slot.color;
    if (tint.a <= 0) continue;
    Vector2 screen[4];
    AttachmentCorners(slot.attachment, toOutput, screen);
    if (!ctx.Visible(screen)) continue;
    AttachmentTexture& cache = textures_[slot.attachment];
    const PictureSource& source = *cache.source;
    Vector2 drawn{Vector2::Distance(screen[0], screen[1]), Vector2::Distance(screen[1], screen[2])};
    float aspect = source.size.x / std::max(source.size.y, 1e-3f);
    // The height must serve both directions when the figure is stretched. A 200 by 100 picture has
    // aspect 2; drawn 120 wide and 40 high it needs max(40, 120 / 2) = 60, so the width stays
    // sharp. The small floors avoid dividing by zero for a flat picture.
    int bucket = TextureCache::BucketHeight(std::max(drawn.y, drawn.x / std::max(aspect, 1e-3f)));
    // Comparing buckets rather than exact sizes lets a figure change scale a little without a new
    // texture request each frame.
    if (!cache.texture.texture || bucket != cache.bucket || cache.textureGeneration != ctx.textures->generation() ||
        cache.pictureVersion != source.version) {
      cache.texture = ctx.textures->Get(source, drawn);
      cache.bucket = bucket;
      cache.textureGeneration = ctx.textures->generation();
      cache.pictureVersion = source.version;
    }
    if (!cache.texture.texture) continue;
    // Done on each draw, because a kept texture skips Get and the cache would not otherwise hear
    // that it is in use.
    ctx.textures->MarkUsed(cache.texture);
    SDL_Color c = ToSdl(tint);
    // The bottom corners take v = 1 and the top ones v = 0, since texture rows run down while the
    // rig's y runs up.
    SDL_Vertex v[4] = {MakeVertex(screen[0], c, 0, 1), MakeVertex(screen[1], c, 1, 1), MakeVertex(screen[2], c, 1, 0),
                       MakeVertex(screen[3], c, 0, 0)};
    ctx.batch->AddQuad(cache.texture.texture, v);
  }
}

}  // namespace engine
