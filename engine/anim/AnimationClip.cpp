/*
 * Turns a parsed JSON document into an animation clip. FromJson makes the clip and hands every
 * curve and event entry to a ClipReader, which logs a faulty entry and goes on with the rest. A
 * curve's property name is looked up in a table that gives its first channel and channel count;
 * each key is split into that many floats, and each channel becomes a curve of its own. Active and
 * sprite keys hold no floats, so they become sorted steps, which ClipSteps::At searches at
 * playback. Keys and events push the clip's length out as they are read.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <optional>

#include "engine/anim/AnimationJson.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Maps a document name to a run of channels: the value's parts go to `first` and the enum values
// right after it, so ClipProperty must keep X before Y and R, G, B, A in a row.
struct PropertyName {
  const char* name;
  ClipProperty first;
  int count;  // channels the value has
};

// "position" and "scale" take [x, y] (scale also one number), "color" a colour.
constexpr PropertyName kProperties[] = {
    {"position", ClipProperty::PositionX, 2},   {"position.x", ClipProperty::PositionX, 1},
    {"position.y", ClipProperty::PositionY, 1}, {"rotation", ClipProperty::Rotation, 1},
    {"scale", ClipProperty::ScaleX, 2},         {"scale.x", ClipProperty::ScaleX, 1},
    {"scale.y", ClipProperty::ScaleY, 1},       {"color", ClipProperty::ColorR, 4},
    {"color.r", ClipProperty::ColorR, 1},       {"color.g", ClipProperty::ColorG, 1},
    {"color.b", ClipProperty::ColorB, 1},       {"color.a", ClipProperty::ColorA, 1},
    {"alpha", ClipProperty::ColorA, 1},         {"active", ClipProperty::Active, 1},
    {"sprite", ClipProperty::Sprite, 1},
};

// Matches the whole name exactly. The result points into the static table, so it stays valid; null
// means an unknown name.
const PropertyName* FindProperty(const std::string& name) {
  for (const auto& p : kProperties)
    if (name == p.name) return &p;
  return nullptr;
}

// A key is [time, value] or {"time": t, "value": v, "in": slope, "out": slope}.
struct RawKey {
  float time = 0;
  // Points into the document being read, so a RawKey must not outlive it.
  const json* value = nullptr;
  std::optional<float> in, out;
};

// Checks the key's shape and its time but not the value, whose type depends on the property. A
// slope that is not a number counts as absent and does not spoil the key.
std::optional<RawKey> ReadKey(const json& k) {
  RawKey key;
  if (k.is_array() && k.size() == 2 && k[0].is_number()) {
    key.time = k[0].get<float>();
    key.value = &k[1];
  } else if (k.is_object() && k.contains("time") && k["time"].is_number() && k.contains("value")) {
    key.time = k["time"].get<float>();
    key.value = &k["value"];
    if (k.contains("in") && k["in"].is_number()) key.in = k["in"].get<float>();
    if (k.contains("out") && k["out"].is_number()) key.out = k["out"].get<float>();
  } else {
    return std::nullopt;
  }
  return key;
}

// The channels of one key's value, or nullopt when it does not fit.
std::optional<std::vector<float>> Channels(const PropertyName& p, const json& v) {
  // "color" and "color.r" both start at ColorR, so the count of 4 is what tells a whole colour
  // from its red channel.
  if (p.first == ClipProperty::ColorR && p.count == 4) {
    auto c = animjson::ParseColor(v);
    if (!c) return std::nullopt;
    return std::vector<float>{c->r, c->g, c->b, c->a};
  }
  if (p.count == 2) {
    // One number fills both channels: 2 reads as 2, 2.
    if (v.is_number()) return std::vector<float>{v.get<float>(), v.get<float>()};
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
      return std::vector<float>{v[0].get<float>(), v[1].get<float>()};
    return std::nullopt;
  }
  if (v.is_number()) return std::vector<float>{v.get<float>()};
  return std::nullopt;
}

// Reads the entries of one clip and logs with its name. The name is held by reference and must
// outlive the reader.
class ClipReader {
 public:
  explicit ClipReader(const std::string& name) : name_(name) {}

  void Problem(const std::string& what) { Log::Error("Animation: clip '" + name_ + "': " + what); }

  void ReadCurve(AnimationClip& clip, const json& c) {
    std::string path = animjson::Text(c, "path");
    std::string property = animjson::Text(c, "property");
    const PropertyName* p = FindProperty(property);
    if (!p) return Problem("unknown property '" + property + "'");
    auto keys = c.find("keys");
    if (keys == c.end() || !keys->is_array() || keys->empty())
      return Problem("property '" + property + "' has no keys");
    // Flags and picture names cannot be interpolated, so these two branch off before the
    // interpolation is read.
    if (p->first == ClipProperty::Active || p->first == ClipProperty::Sprite) return ReadSteps(clip, *p, path, *keys);

    std::string mode = animjson::Text(c, "interpolation", "smooth");
    AnimationCurve::Interpolation interpolation = AnimationCurve::Interpolation::Smooth;
    if (mode == "linear")
      interpolation = AnimationCurve::Interpolation::Linear;
    else if (mode == "step")
      interpolation = AnimationCurve::Interpolation::Step;
    else if (mode != "smooth")
      Problem("unknown interpolation '" + mode + "' (smooth is used)");

    std::vector<std::vector<Keyframe>> channels(p->count);
    bool anyExplicit = false;
    for (const json& k : *keys) {
      auto key = ReadKey(k);
      auto values = key ? Channels(*p, *key->value) : std::nullopt;
      // A bad key is dropped for all channels at once, which keeps their key lists the same
      // length.
      if (!values) {
        Problem("property '" + property + "' has a bad key " + k.dump());
        continue;
      }
      // One slope on one key is enough to turn automatic tangents off for the whole smooth curve,
      // in each channel. Slopes left out then count as 0: with "out": 2 on the first key alone,
      // the other keys are flat.
      anyExplicit |= key->in.has_value() || key->out.has_value();
      for (int i = 0; i < p->count; ++i)
        channels[i].push_back({key->time, (*values)[i], key->in.value_or(0), key->out.value_or(0)});
      clip.length = std::max(clip.length, key->time);
    }
    for (int i = 0; i < p->count; ++i) {
      // Empty when every key was bad; no curve is added then.
      if (channels[i].empty()) continue;
      AnimationCurve curve;
      if (interpolation == AnimationCurve::Interpolation::Linear)
        curve = AnimationCurve::Linear(channels[i]);
      else if (interpolation == AnimationCurve::Interpolation::Step)
        curve = AnimationCurve::Step(channels[i]);
      else if (anyExplicit)
        curve = AnimationCurve(channels[i], interpolation);
      else
        curve = AnimationCurve::Smooth(channels[i]);
      // Channel i belongs to the i-th property after the first: for "scale", i = 1 gives ScaleX +
      // 1, which is ScaleY.
      clip.curves.push_back({path, static_cast<ClipProperty>(static_cast<int>(p->first) + i), std::move(curve)});
    }
  }

  void ReadSteps(AnimationClip& clip, const PropertyName& p, const std::string& path, const json& keys) {
    ClipSteps steps{path, p.first, {}};
    for (const json& k : keys) {
      auto key = ReadKey(k);
      ClipStepKey out;
      bool ok = key.has_value();
      if (ok) {
        out.time = key->time;
        // The value's type has to match the property: a boolean for active, a string for sprite.
        // Anything else marks the key as bad.
        if (p.first == ClipProperty::Active && key->value->is_boolean())
          out.flag = key->value->get<bool>();
        else if (p.first == ClipProperty::Sprite && key->value->is_string())
          out.picture = key->value->get<std::string>();
        else
          ok = false;
      }
      if (!ok) {
        Problem(std::string("property '") + p.name + "' has a bad key " + k.dump());
        continue;
      }
      clip.length = std::max(clip.length, out.time);
      steps.keys.push_back(std::move(out));
    }
    // At() takes keys.front() without a check, so steps without keys must not reach the clip.
    if (steps.keys.empty()) return;
    // At() does a binary search and needs the keys in time order. The stable sort keeps document
    // order for equal times, so the later of two such keys wins.
    std::stable_sort(steps.keys.begin(), steps.keys.end(),
                     [](const ClipStepKey& a, const ClipStepKey& b) { return a.time < b.time; });
    clip.steps.push_back(std::move(steps));
  }

  void ReadEvent(AnimationClip& clip, const json& e) {
    AnimationEvent ev;
    ev.name = animjson::Text(e, "name", animjson::Text(e, "function"));
    // The time's presence is tested before e["time"], because reading a missing key of a const
    // object is not allowed.
    if (ev.name.empty() || !e.contains("time") || !e["time"].is_number())
      return Problem("an event needs a time and a name: " + e.dump());
    ev.time = e["time"].get<float>();
    ev.stringParameter = animjson::Text(e, "string");
    ev.floatParameter = animjson::Number(e, "float", 0);
    std::string bad;
    // An out-of-range number is logged, but the event stays, with 0 as its parameter.
    ev.intParameter = animjson::Int(e, "int", 0, bad);
    if (!bad.empty()) Problem("event '" + ev.name + "': " + bad);
    clip.length = std::max(clip.length, ev.time);
    clip.events.push_back(std::move(ev));
  }

 private:
  const std::string& name_;
};

}  // namespace

const ClipStepKey& ClipSteps::At(float time) const {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipStepKey& k) { return t < k.time; });
  return it == keys.begin() ? keys.front() : *(it - 1);
}

// The result is not null even for a bad document: that gives an empty clip with the name set.
std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const json& doc, const std::string& name) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  ClipReader reader(name);
  if (!doc.is_object()) {
    reader.Problem("not a JSON object");
    return clip;
  }
  clip->loop = animjson::Flag(doc, "loop", false);
  if (auto c = doc.find("curves"); c != doc.end() && c->is_array())
    for (const json& curve : *c) reader.ReadCurve(*clip, curve);
  if (auto e = doc.find("events"); e != doc.end() && e->is_array())
    for (const json& ev : *e) reader.ReadEvent(*clip, ev);
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // An explicit length may end the clip after its last key (a hold) or cut it short.
  clip->length = animjson::Number(doc, "length", clip->length);
  return clip;
}

}  // namespace engine
