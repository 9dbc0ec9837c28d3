#pragma once
// A rig as loaded from assets/rigs/<name>.json (format in docs/animation.md):
// bones in a hierarchy, slots in draw order holding picture attachments,
// named events, and named animations keying bones (rotate, translate, scale)
// and slots (colour, attachment). Rig space is design pixels with y up, the
// origin at the root bone. One SkeletonData is shared by every instance.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float length = 0;  // for tools and debug drawing
};

// A picture hung on a slot's bone: its pivot (in the picture's own pixels,
// origin top-left, y down; the centre when unset) sits at (x, y) of the
// bone, turned and scaled about it.
struct AttachmentData {
  std::string name;
  int slot = -1;
  std::string picture;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  std::optional<Vector2> pivot;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  int attachment = -1;  // shown in the setup pose; -1 for none
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// How a key eases into the next one: straight, held, or a cubic Bezier from
// (0, 0) to (1, 1) through (cx1, cy1) and (cx2, cy2), as Spine writes them.
struct KeyCurve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
  // Eased fraction for a fraction `s` of the way between two keys.
  float Map(float s) const;
};

struct BoneTimeline {
  enum class Kind { Rotate, Translate, Scale };
  int bone = 0;
  Kind kind = Kind::Rotate;
  std::vector<float> times;
  std::vector<Vector2> values;  // Rotate uses x
  std::vector<KeyCurve> curves;
};

struct ColorTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<Color> colors;
  std::vector<KeyCurve> curves;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<int> attachments;  // -1 hides the slot
};

struct EventKey {
  float time = 0;
  int event = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct RigAnimation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
  std::vector<EventKey> events;  // sorted by time
};

class SkeletonData {
 public:
  std::string name;
  float pixelsPerUnit = 100;
  float defaultMix = 0;  // seconds of crossfade between two animations of a track
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  // draw order, back to front
  std::vector<AttachmentData> attachments;
  std::vector<EventData> events;
  std::vector<RigAnimation> animations;
  struct Mix {
    int from, to;
    float duration;
  };
  std::vector<Mix> mixes;

  int FindBone(std::string_view bone) const;
  int FindSlot(std::string_view slot) const;
  int FindAttachment(int slot, std::string_view attachment) const;
  int FindEvent(std::string_view event) const;
  const RigAnimation* FindAnimation(std::string_view animation) const;
  // Crossfade from one animation to another (either may be null: none).
  float MixDuration(const RigAnimation* from, const RigAnimation* to) const;

  // By asset name ("sprocket" is "rigs/sprocket.json"), cached until the asset
  // caches are cleared. A missing file is logged once and gives an empty rig
  // (no bones), never null. Problems inside a rig are logged with the rig's
  // and the part's names, and the part is skipped.
  static std::shared_ptr<const SkeletonData> Load(std::string_view name);
  static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& doc, const std::string& name);
};

}  // namespace engine
