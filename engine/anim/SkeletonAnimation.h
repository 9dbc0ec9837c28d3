#pragma once
// A rig drawn and animated on its object: bones, slots with picture
// attachments in draw order, and named animations played on tracks. It is a
// Renderer, so it sorts with sprites by sorting layer and order.
//
//   auto& dino = go.AddComponent<engine::SkeletonAnimation>();
//   dino.rig = "sprocket";                          // assets/rigs/sprocket.json
//   dino.SetAnimation(0, "action", false);
//   dino.AddAnimation(0, "idle", true, 0);          // after "action" ends
//   dino.SetAnimation(1, "blink", true);            // at the same time
//   dino.onEvent.Add([](engine::TrackEntry&, const engine::SkeletonEvent& e) { ... });
//
// Rig space is design pixels (y up) at the rig's pixelsPerUnit, placed by the
// object's transform. Tracks advance in the runtime's Animation stage (see
// AnimationSystem). Unknown animation, slot and bone names are logged once
// each and change nothing.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonTracks.h"
#include "engine/render/Renderer.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {

struct PictureSource;

class SkeletonAnimation : public Renderer {
  // First, so that the callback references below can point into it.
  std::unique_ptr<SkeletonTracks> tracks_;

 public:
  SkeletonAnimation();
  SkeletonAnimation(const SkeletonAnimation& other);
  ~SkeletonAnimation() override;

  std::string rig;  // asset name: "sprocket" or "rigs/sprocket.json"
  // Set on track 0 at the first step unless a track was set by then.
  std::string startAnimation;
  bool startLoop = true;
  float timeScale = 1;  // all tracks
  bool useUnscaledTime = false;

  // Callbacks for every entry (after the entry's own): see SkeletonTracks.
  Event<TrackEntry&>& onStart;
  Event<TrackEntry&>& onEnd;
  Event<TrackEntry&>& onComplete;
  Event<TrackEntry&, const SkeletonEvent&>& onEvent;

  Handle<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
  Handle<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay = 0);
  Handle<TrackEntry> SetEmptyAnimation(int track, float mixDuration = 0);
  Handle<TrackEntry> AddEmptyAnimation(int track, float mixDuration = 0, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();
  Handle<TrackEntry> GetCurrent(int track);
  void SetTrackTimeScale(int track, float scale);
  void SetMix(std::string_view from, std::string_view to, float duration);
  void SetDefaultMix(float duration);
  bool HasAnimation(std::string_view animation);
  float GetAnimationDuration(std::string_view animation);

  // Slots: the colour (and opacity) they start every frame from, which
  // animations keying the slot override, and the attachment shown ("" hides).
  void SetSlotColor(std::string_view slot, Color color);
  void SetSlotAlpha(std::string_view slot, float alpha);
  // As drawn in the last pose.
  Color GetSlotColor(std::string_view slot);
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  bool HasSlot(std::string_view slot);
  // Tint of the whole skeleton.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // World position (units) of a bone's origin, and its direction in degrees;
  // the object's position for an unknown bone.
  Vector2 GetBoneWorldPosition(std::string_view bone);
  float GetBoneWorldRotation(std::string_view bone);
  bool HasBone(std::string_view bone);
  // Axis-aligned world rectangle around the attachments as last posed.
  Rect GetWorldBounds();
  // Bones and slots back to the rig's setup pose (slot colours set by the game too).
  void SetToSetupPose();

  // The pose and the tracks; null / empty until a rig loads.
  Skeleton* skeleton();
  SkeletonTracks& state() { return *tracks_; }
  bool valid();

  // One step of `seconds` (before time scales); the Animation stage calls it.
  void Advance(float seconds);
  void Draw(RenderContext& context) override;

  // Every SkeletonAnimation that exists, in creation order.
  static const std::vector<SkeletonAnimation*>& all();

 private:
  bool EnsureRig();
  void LogOnce(const std::string& problem);
  const RigAnimation* FindAnimation(std::string_view animation);
  int FindSlot(std::string_view slot);
  int FindBone(std::string_view bone);
  Affine2D RigToWorld() const;
  void AttachmentCorners(int attachment, const Affine2D& toOutput, Vector2 (&out)[4]);
  void MakeMissingTogether(RenderContext& ctx, const Affine2D& toOutput);

  std::unique_ptr<Skeleton> skeleton_;
  std::string loadedRig_;
  Color color_ = Color::White();
  bool startApplied_ = false;
  std::unordered_set<std::string> logged_;
  // What drawing found for each attachment last time.
  struct AttachmentTexture {
    const PictureSource* source = nullptr;
    uint64_t sourceGeneration = 0;
    PictureTexture texture;
    int bucket = -1;
    uint64_t textureGeneration = 0;
    uint64_t pictureVersion = 0;
  };
  std::vector<AttachmentTexture> textures_;
};

}  // namespace engine
