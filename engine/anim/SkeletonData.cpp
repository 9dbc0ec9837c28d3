/*
 * Turns a rig's JSON into a SkeletonData and answers lookups on it. `Load` keeps a cache tied to
 * the assets' generation and hands new documents to `FromJson`, which drives a RigReader through
 * one section after another. The order of sections matters: names are resolved to vector indices
 * while reading, so bones come before slots, slots before attachments, and all of these and the
 * events before animations and mixes. Bad input is logged and reading goes on, so a partly filled
 * rig can come back. `KeyCurve::Map` serves playback, easing between two stored keys.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <unordered_map>

#include "engine/anim/AnimationJson.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using animjson::Number;
using animjson::Text;
using nlohmann::json;

// The end values are fixed at 0 and 1, so the u * u * u term drops out and t * t * t needs no
// factor. With a = 0, b = 1 and t = 0.25 the result is 3 * 0.75 * 0.0625 + 0.015625 = 0.15625.
float CubicAt(float a, float b, float t) {
  // Bezier from 0 to 1 with control values a and b.
  float u = 1 - t;
  return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

// Fills a rig it only refers to, so the SkeletonData must outlive the reader. The Read methods
// append to the rig's vectors and store positions in them as links, so entries must not be removed
// or reordered once a later section refers to them.
class RigReader {
 public:
  RigReader(SkeletonData& rig) : rig_(rig) {}

  void Problem(const std::string& what) { Log::Error("Skeleton: rig '" + rig_.name + "': " + what); }

  // A parent is looked up among the bones already stored, so its index is always smaller than the
  // child's and one pass in order meets parents first. A skipped bone takes its descendants with
  // it, since their parent is then unknown.
  void ReadBones(const json& bones) {
    if (!bones.is_array()) return Problem("'bones' is not a list");
    for (const json& b : bones) {
      BoneData bone;
      bone.name = Text(b, "name");
      if (bone.name.empty()) {
        Problem("a bone has no name");
        continue;
      }
      if (rig_.FindBone(bone.name) >= 0) {
        Problem("bone '" + bone.name + "' appears twice");
        continue;
      }
      std::string parent = Text(b, "parent");
      // The first bone stored must be one without a parent; it becomes bones[0] and keeps parent
      // -1. After that, a bone without a parent is refused, so there is a single root.
      if (!parent.empty()) {
        bone.parent = rig_.FindBone(parent);
        if (bone.parent < 0) {
          Problem("bone '" + bone.name + "' has an unknown parent '" + parent + "' (list parents first)");
          continue;
        }
      } else if (!rig_.bones.empty()) {
        Problem("bone '" + bone.name + "' has no parent; only the first bone is the root");
        continue;
      }
      bone.x = Number(b, "x", 0);
      bone.y = Number(b, "y", 0);
      bone.rotation = Number(b, "rotation", 0);
      // The common scale is the default for both axes: scale 2 with scaleX 3 gives scaleX 3 and
      // scaleY 2.
      float scale = Number(b, "scale", 1);
      bone.scaleX = Number(b, "scaleX", scale);
      bone.scaleY = Number(b, "scaleY", scale);
      bone.length = Number(b, "length", 0);
      rig_.bones.push_back(std::move(bone));
    }
  }

  void ReadSlots(const json& slots) {
    if (!slots.is_array()) return Problem("'slots' is not a list");
    for (const json& s : slots) {
      SlotData slot;
      slot.name = Text(s, "name");
      if (slot.name.empty() || rig_.FindSlot(slot.name) >= 0) {
        Problem("a slot has no name or a name used twice: " + s.dump());
        continue;
      }
      std::string bone = Text(s, "bone");
      slot.bone = rig_.FindBone(bone);
      if (slot.bone < 0) {
        Problem("slot '" + slot.name + "' is on an unknown bone '" + bone + "'");
        continue;
      }
      // A bad colour is logged but doesn't cost the slot, which keeps its default white.
      if (s.contains("color")) {
        if (auto c = animjson::ParseColor(s["color"]))
          slot.color = *c;
        else
          Problem("slot '" + slot.name + "' has a bad colour");
      }
      rig_.slots.push_back(std::move(slot));
      // Pushed only for slots that are kept, so setupNames_[i] belongs to rig_.slots[i]. The name
      // can't be resolved yet, because attachments are read later and need the slot indices
      // themselves.
      setupNames_.push_back(Text(s, "attachment"));
    }
  }

  // An attachment is stored under its slot's index, so two slots may each have one of the same
  // name. All slots share the one vector.
  void ReadAttachments(const json& attachments) {
    if (!attachments.is_object()) return Problem("'attachments' is not an object of slots");
    for (auto& [slotName, list] : attachments.items()) {
      int slot = rig_.FindSlot(slotName);
      if (slot < 0) {
        Problem("attachments for an unknown slot '" + slotName + "'");
        continue;
      }
      if (!list.is_object()) {
        Problem("attachments of slot '" + slotName + "' are not an object");
        continue;
      }
      for (auto& [name, a] : list.items()) {
        AttachmentData att;
        att.name = name;
        att.slot = slot;
        att.picture = Text(a, "picture");
        if (att.picture.empty()) {
          Problem("attachment '" + name + "' of slot '" + slotName + "' has no picture");
          continue;
        }
        att.x = Number(a, "x", 0);
        att.y = Number(a, "y", 0);
        att.rotation = Number(a, "rotation", 0);
        float scale = Number(a, "scale", 1);
        att.scaleX = Number(a, "scaleX", scale);
        att.scaleY = Number(a, "scaleY", scale);
        // A malformed pivot is logged and left unset, and the attachment is still kept.
        if (auto p = a.find("pivot"); p != a.end()) {
          if (p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number())
            att.pivot = Vector2{(*p)[0].get<float>(), (*p)[1].get<float>()};
          else
            Problem("attachment '" + name + "' has a bad pivot (want [x, y] in its pixels)");
        }
        rig_.attachments.push_back(std::move(att));
      }
    }
  }

  // Must run after both slots and attachments are read. It also runs when the document has no
  // attachments, so a slot that names one is still reported. An empty name leaves -1 silently,
  // while a failed lookup leaves -1 and logs.
  void ResolveSetupAttachments() {
    for (size_t i = 0; i < rig_.slots.size(); ++i) {
      const std::string& name = setupNames_[i];
      if (name.empty()) continue;
      rig_.slots[i].attachment = rig_.FindAttachment(static_cast<int>(i), name);
      if (rig_.slots[i].attachment < 0)
        Problem("slot '" + rig_.slots[i].name + "' shows an unknown attachment '" + name + "'");
    }
  }

  // The values read here are the defaults that ReadEventKeys uses for a key that leaves a field
  // out.
  void ReadEvents(const json& events) {
    if (!events.is_object()) return Problem("'events' is not an object");
    for (auto& [name, e] : events.items()) {
      EventData ev;
      ev.name = name;
      std::string bad;
      ev.intValue = animjson::Int(e, "int", 0, bad);
      if (!bad.empty()) Problem("event '" + name + "': " + bad);
      ev.floatValue = Number(e, "float", 0);
      ev.stringValue = Text(e, "string");
      rig_.events.push_back(std::move(ev));
    }
  }

  // Falls back to a linear curve when the entry is missing, unknown or malformed, so a key is
  // never lost over its curve. `where` only labels the messages.
  KeyCurve ReadCurve(const json& key, const std::string& where) {
    KeyCurve c;
    auto it = key.find("curve");
    if (it == key.end()) return c;
    if (it->is_string()) {
      const std::string& kind = it->get_ref<const std::string&>();
      if (kind == "stepped") {
        c.kind = KeyCurve::Kind::Stepped;
      } else if (kind == "smooth") {
        // Same as the list [0.42, 0, 0.58, 1]: slow at both ends and symmetric, so half the time
        // gives half the change.
        c = {KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1};
      } else if (kind != "linear") {
        Problem(where + " has an unknown curve '" + kind + "'");
      }
      return c;
    }
    if (it->is_array() && it->size() == 4 &&
        std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
      c = {KeyCurve::Kind::Bezier, (*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
           (*it)[3].get<float>()};
      // Map bisects on x, which must not turn back as t grows; control x values within 0 to 1
      // ensure that. The y values are left alone, so a curve may overshoot its end value.
      c.cx1 = std::clamp(c.cx1, 0.0f, 1.0f);
      c.cx2 = std::clamp(c.cx2, 0.0f, 1.0f);
      return c;
    }
    Problem(where + " has a bad curve " + it->dump());
    return c;
  }

  // Keys in time order; the times must not go back.
  bool KeyTime(const json& key, std::vector<float>& times, const std::string& where, float& duration) {
    if (!key.is_object() || !key.contains("time") || !key["time"].is_number()) {
      Problem(where + " has a key without a time: " + key.dump());
      return false;
    }
    float t = key["time"].get<float>();
    // Equal times pass, so two keys at 1.0 are both kept, while 0.5 after 1.0 is dropped. The
    // comparison is with the last key kept, not the last one seen.
    if (!times.empty() && t < times.back()) {
      Problem(where + " has keys out of time order");
      return false;
    }
    // Once the time is stored, the caller has to add the matching value, and the curve where the
    // timeline has them, or the vectors no longer line up by index. Anything else that can reject
    // a key is therefore tested before this call.
    times.push_back(t);
    duration = std::max(duration, t);
    return true;
  }

  // Each kind of key under a bone becomes a timeline of its own. KeyTime raises anim.duration
  // along the way.
  void ReadBoneTimelines(RigAnimation& anim, const json& bones) {
    if (!bones.is_object()) return Problem("animation '" + anim.name + "': 'bones' is not an object");
    for (auto& [boneName, timelines] : bones.items()) {
      int bone = rig_.FindBone(boneName);
      if (bone < 0) {
        Problem("animation '" + anim.name + "' keys an unknown bone '" + boneName + "'");
        continue;
      }
      for (auto& [kindName, keys] : timelines.items()) {
        BoneTimeline tl;
        tl.bone = bone;
        if (kindName == "rotate")
          tl.kind = BoneTimeline::Kind::Rotate;
        else if (kindName == "translate")
          tl.kind = BoneTimeline::Kind::Translate;
        else if (kindName == "scale")
          tl.kind = BoneTimeline::Kind::Scale;
        else {
          Problem("animation '" + anim.name + "', bone '" + boneName + "': unknown timeline '" + kindName + "'");
          continue;
        }
        std::string where = "animation '" + anim.name + "', bone '" + boneName + "' " + kindName;
        if (!keys.is_array()) {
          Problem(where + " is not a list of keys");
          continue;
        }
        // An axis left out of a key gets the neutral value, 1 for a scale and 0 for an offset. A
        // scale key with only x = 2 reads as (2, 1).
        float fallback = tl.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
        for (const json& k : keys) {
          if (!KeyTime(k, tl.times, where, anim.duration)) continue;
          if (tl.kind == BoneTimeline::Kind::Rotate)
            tl.values.push_back({Number(k, "angle", 0), 0});
          else
            tl.values.push_back({Number(k, "x", fallback), Number(k, "y", fallback)});
          tl.curves.push_back(ReadCurve(k, where));
        }
        // A timeline whose keys were all refused is dropped, so the ones stored here have at least
        // one key.
        if (!tl.times.empty()) anim.bones.push_back(std::move(tl));
      }
    }
  }

  void ReadSlotTimelines(RigAnimation& anim, const json& slots) {
    if (!slots.is_object()) return Problem("animation '" + anim.name + "': 'slots' is not an object");
    for (auto& [slotName, timelines] : slots.items()) {
      int slot = rig_.FindSlot(slotName);
      if (slot < 0) {
        Problem("animation '" + anim.name + "' keys an unknown slot '" + slotName + "'");
        continue;
      }
      for (auto& [kindName, keys] : timelines.items()) {
        std::string where = "animation '" + anim.name + "', slot '" + slotName + "' " + kindName;
        if (!keys.is_array()) {
          Problem(where + " is not a list of keys");
          continue;
        }
        if (kindName == "color") {
          ColorTimeline tl;
          tl.slot = slot;
          for (const json& k : keys) {
            // The colour is tested before KeyTime, because a time stored without a colour would
            // pair the later colours with the wrong times.
            auto c = k.is_object() && k.contains("color") ? animjson::ParseColor(k["color"]) : std::nullopt;
            if (!c) {
              Problem(where + " has a key without a good colour: " + k.dump());
              continue;
            }
            if (!KeyTime(k, tl.times, where, anim.duration)) continue;
            tl.colors.push_back(*c);
            tl.curves.push_back(ReadCurve(k, where));
          }
          if (!tl.times.empty()) anim.colors.push_back(std::move(tl));
        } else if (kindName == "attachment") {
          AttachmentTimeline tl;
          tl.slot = slot;
          for (const json& k : keys) {
            // Stays -1 when the key has no name or a name that isn't a string, such as null, which
            // hides the slot. An unknown name is an error instead and drops the key before its
            // time is stored.
            int att = -1;
            if (k.is_object() && k.contains("name") && k["name"].is_string()) {
              att = rig_.FindAttachment(slot, k["name"].get<std::string>());
              if (att < 0) {
                Problem(where + " shows an unknown attachment '" + k["name"].get<std::string>() + "'");
                continue;
              }
            }
            if (!KeyTime(k, tl.times, where, anim.duration)) continue;
            tl.attachments.push_back(att);
          }
          if (!tl.times.empty()) anim.attachments.push_back(std::move(tl));
        } else {
          Problem(where + ": unknown timeline (use color or attachment)");
        }
      }
    }
  }

  // Event keys may be listed in any order, unlike the keys of a timeline, since they are sorted at
  // the end. The rig's events must have been read already.
  void ReadEventKeys(RigAnimation& anim, const json& events) {
    if (!events.is_array()) return Problem("animation '" + anim.name + "': 'events' is not a list");
    for (const json& e : events) {
      std::string name = Text(e, "name");
      int ev = rig_.FindEvent(name);
      if (ev < 0) {
        Problem("animation '" + anim.name + "' fires an unknown event '" + name + "'");
        continue;
      }
      if (!e.contains("time") || !e["time"].is_number()) {
        Problem("animation '" + anim.name + "': event '" + name + "' has no time");
        continue;
      }
      const EventData& data = rig_.events[ev];
      EventKey key;
      key.time = e["time"].get<float>();
      key.event = ev;
      std::string bad;
      // Fields missing from the key take the event's own values: with int 3 on the event and none
      // on the key, the key carries 3.
      key.intValue = animjson::Int(e, "int", data.intValue, bad);
      if (!bad.empty()) Problem("animation '" + anim.name + "': event '" + name + "': " + bad);
      key.floatValue = Number(e, "float", data.floatValue);
      key.stringValue = Text(e, "string", data.stringValue);
      anim.duration = std::max(anim.duration, key.time);
      anim.events.push_back(std::move(key));
    }
    // The sort is stable so that events at the same time keep their order from the file.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
  }

  void ReadAnimations(const json& animations) {
    if (!animations.is_object()) return Problem("'animations' is not an object");
    for (auto& [name, a] : animations.items()) {
      RigAnimation anim;
      anim.name = name;
      if (auto b = a.find("bones"); b != a.end()) ReadBoneTimelines(anim, *b);
      if (auto s = a.find("slots"); s != a.end()) ReadSlotTimelines(anim, *s);
      if (auto e = a.find("events"); e != a.end()) ReadEventKeys(anim, *e);
      // Up to here the duration is the time of the latest key kept. An explicit one replaces it:
      // with the last key at 1.2 and a duration of 2, the animation holds for another 0.8.
      anim.duration = Number(a, "duration", anim.duration);
      rig_.animations.push_back(std::move(anim));
    }
  }

  void ReadMixes(const json& mixes) {
    if (!mixes.is_array()) return Problem("'mixes' is not a list");
    for (const json& m : mixes) {
      // These pointers lead into rig_.animations, which no longer grows at this stage. Their
      // distance from its start is the index stored in the mix.
      const RigAnimation* from = rig_.FindAnimation(Text(m, "from"));
      const RigAnimation* to = rig_.FindAnimation(Text(m, "to"));
      if (!from || !to) {
        Problem("a mix names an unknown animation: " + m.dump());
        continue;
      }
      rig_.mixes.push_back({static_cast<int>(from - rig_.animations.data()),
                            static_cast<int>(to - rig_.animations.data()), Number(m, "duration", rig_.defaultMix)});
    }
  }

 private:
  SkeletonData& rig_;
  // Setup attachment names, one for each entry of rig_.slots in the same order, empty for none.
  // They only bridge the gap between ReadSlots and ResolveSetupAttachments.
  std::vector<std::string> setupNames_;
};

}  // namespace

// Linear returns s unclamped, and Stepped returns 0 so that the earlier key's value holds. Bezier
// first finds the t at which the curve's x equals s, then returns the curve's y there.
float KeyCurve::Map(float s) const {
  switch (kind) {
    case Kind::Linear: return s;
    case Kind::Stepped: return 0;
    case Kind::Bezier: break;
  }
  if (s <= 0) return 0;
  if (s >= 1) return 1;
  // x(t) rises monotonically for control x in [0, 1]: bisect for t.
  float lo = 0, hi = 1, t = s;
  // Eighteen halvings narrow t to 1/262144 of the range. For x controls 0 and 1 and s = 0.25, t =
  // 0.5 gives x = 0.5, so hi becomes 0.5; then t = 0.25 gives 0.15625, so lo becomes 0.25.
  for (int i = 0; i < 18; ++i) {
    t = (lo + hi) * 0.5f;
    if (CubicAt(cx1, cx2, t) < s)
      lo = t;
    else
      hi = t;
  }
  return CubicAt(cy1, cy2, (lo + hi) * 0.5f);
}

// The index returned is what slots, timelines and child bones store. The reader relies on -1 for
// unknown names to spot duplicates and bad links.
int SkeletonData::FindBone(std::string_view bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view slot) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == slot) return static_cast<int>(i);
  return -1;
}

// Both slot and name have to match, as the name alone need not be unique.
int SkeletonData::FindAttachment(int slot, std::string_view attachment) const {
  for (size_t i = 0; i < attachments.size(); ++i)
    if (attachments[i].slot == slot && attachments[i].name == attachment) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindEvent(std::string_view event) const {
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i].name == event) return static_cast<int>(i);
  return -1;
}

// The result points into the animations vector, so it holds only while the rig lives and that
// vector is unchanged.
const RigAnimation* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const RigAnimation& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

// Both pointers must come from this rig's own animations, since their offsets serve as indices.
// Direction matters, so a mix from A to B says nothing about B to A, and the first entry for a
// pair wins.
float SkeletonData::MixDuration(const RigAnimation* from, const RigAnimation* to) const {
  if (!from || !to) return defaultMix;
  int f = static_cast<int>(from - animations.data()), t = static_cast<int>(to - animations.data());
  for (const Mix& m : mixes)
    if (m.from == f && m.to == t) return m.duration;
  return defaultMix;
}

// Never returns null: a document that isn't an object gives a rig with just its name.
std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const json& doc, const std::string& name) {
  auto rig = std::make_shared<SkeletonData>();
  rig->name = name;
  RigReader reader(*rig);
  if (!doc.is_object()) {
    reader.Problem("not a JSON object");
    return rig;
  }
  rig->pixelsPerUnit = Number(doc, "pixelsPerUnit", 100);
  if (rig->pixelsPerUnit <= 0) {
    reader.Problem("pixelsPerUnit must be positive (100 is used)");
    rig->pixelsPerUnit = 100;
  }
  // A negative default becomes 0, which means a cut without a fade.
  rig->defaultMix = std::max(0.0f, Number(doc, "defaultMix", 0));
  if (auto b = doc.find("bones"); b != doc.end()) reader.ReadBones(*b);
  if (rig->bones.empty()) reader.Problem("no bones");
  if (auto s = doc.find("slots"); s != doc.end()) reader.ReadSlots(*s);
  if (auto a = doc.find("attachments"); a != doc.end()) reader.ReadAttachments(*a);
  reader.ResolveSetupAttachments();
  if (auto e = doc.find("events"); e != doc.end()) reader.ReadEvents(*e);
  if (auto a = doc.find("animations"); a != doc.end()) reader.ReadAnimations(*a);
  if (auto m = doc.find("mixes"); m != doc.end()) reader.ReadMixes(*m);
  return rig;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
  static uint64_t generation = ~uint64_t{0};
  static std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> cache;
  // A new generation means the assets changed, so rigs built from the old ones are dropped. Those
  // still in use live on through their holders' shared_ptr.
  if (generation != Assets::generation()) {
    cache.clear();
    generation = Assets::generation();
  }
  std::string asset = animjson::AssetName(name, "rigs");
  if (auto it = cache.find(asset); it != cache.end()) return it->second;
  const json& doc = Assets::JsonRef(asset);
  std::shared_ptr<const SkeletonData> rig;
  // The empty rig goes into the cache too, so later loads of the same name find it there and don't
  // ask for the document again within this generation.
  if (doc.is_null()) {
    auto empty = std::make_shared<SkeletonData>();
    empty->name = asset;
    rig = std::move(empty);
  } else {
    rig = FromJson(doc, asset);
  }
  return cache[asset] = std::move(rig);
}

}  // namespace engine
