/*
 * Reads a sound recipe from JSON into plain structs, checking types, ranges and field names on the
 * way. ParseRecipe reads the global settings first, then the layers and effects, which need the
 * tempo to turn beats into seconds. Layers end up as a flat list of notes timed in seconds,
 * whether they were written as one sound or as a sequence. Problems found by these checks throw
 * through Fail with the recipe's name and the place in it. Curve::At is the part used after
 * reading, to get a curve's value at a given time.
 */
#include "tools/sound/Recipe.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "tools/sound/Notes.h"

namespace soundtool {
namespace {

using nlohmann::json;

// Being noreturn lets functions such as ReadWave end in a call to Fail without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// Unknown keys are refused so that a misspelt field is an error, not silence.
void CheckKeys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
  if (!j.is_object()) Fail(where, "must be an object");
  std::set<std::string> ok(allowed.begin(), allowed.end());
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!ok.count(it.key())) Fail(where, "unknown field '" + it.key() + "'");
}

// A missing key gives the fallback as it is, without the range check. Both bounds are themselves
// allowed.
double Number(const json& j, const char* key, double fallback, const std::string& where, double lo = -1e9,
              double hi = 1e9) {
  if (!j.contains(key)) return fallback;
  const json& v = j.at(key);
  if (!v.is_number()) Fail(where, std::string("'") + key + "' must be a number");
  double d = v.get<double>();
  if (!std::isfinite(d) || d < lo || d > hi)
    Fail(where, std::string("'") + key + "' must lie in " + std::to_string(lo) + " .. " + std::to_string(hi));
  return d;
}

// A frequency may be given in hertz or as a note name.
double Frequency(const json& v, const std::string& where) {
  if (v.is_number()) {
    double f = v.get<double>();
    if (!(f > 0 && f < 22000)) Fail(where, "frequency out of range");
    return f;
  }
  if (v.is_string()) return NoteFrequency(v.get<std::string>());
  Fail(where, "expected a frequency in hertz or a note name");
}

// Accepts either a single value, stored as one point at time 0, or a list of [time, value] pairs.
// Frequency curves also take note names and are marked geometric, which changes how At blends
// between points.
Curve ReadCurve(const json& v, const std::string& where, bool frequency) {
  Curve c;
  c.geometric = frequency;
  if (v.is_array()) {
    for (const json& p : v) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number()) Fail(where, "curve points must be [time, value] pairs");
      double t = p[0].get<double>();
      // NAN stands for a value of the wrong type, so the finite check below reports it along with
      // the rest.
      double value = frequency ? Frequency(p[1], where) : p[1].is_number() ? p[1].get<double>() : NAN;
      if (!std::isfinite(value)) Fail(where, "curve values must be numbers");
      // Equal times are allowed and make a sudden step from one value to the next.
      if (!c.points.empty() && t < c.points.back().first) Fail(where, "curve times must not go backwards");
      c.points.emplace_back(t, value);
    }
    if (c.points.empty()) Fail(where, "a curve needs at least one point");
  } else {
    c.points.emplace_back(0.0, frequency ? Frequency(v, where) : v.is_number() ? v.get<double>() : NAN);
    if (!std::isfinite(c.points[0].second)) Fail(where, "expected a number");
  }
  return c;
}

Filter ReadFilter(const json& j, const std::string& where) {
  CheckKeys(j, where, {"type", "cutoff", "q"});
  Filter f;
  std::string type = j.value("type", std::string("lowpass"));
  if (type == "lowpass")
    f.type = FilterType::Lowpass;
  else if (type == "highpass")
    f.type = FilterType::Highpass;
  else if (type == "bandpass")
    f.type = FilterType::Bandpass;
  else
    Fail(where, "unknown filter type '" + type + "'");
  if (!j.contains("cutoff")) Fail(where, "a filter needs 'cutoff'");
  f.cutoff = ReadCurve(j.at("cutoff"), where + " cutoff", true);
  f.q = Number(j, "q", f.q, where, 0.1, 20);
  return f;
}

Wave ReadWave(const json& j, const std::string& where) {
  std::string w = j.value("wave", std::string("sine"));
  if (w == "sine") return Wave::Sine;
  if (w == "square") return Wave::Square;
  if (w == "triangle") return Wave::Triangle;
  if (w == "saw") return Wave::Saw;
  if (w == "noise") return Wave::Noise;
  Fail(where, "unknown wave '" + w + "'");
}

// Reads the fields common to both kinds of layer first, then splits. A one-shot layer gets a
// single note timed in seconds, and a sequence gets one note per chord tone, timed in beats and
// converted here.
Layer ReadLayer(const json& j, const Recipe& r, const std::string& where) {
  CheckKeys(j, where,
            {"wave", "gain",  "pan",    "duty",     "detune", "adsr", "fm", "vibrato", "bend", "filter",    "filters",
             "freq", "start", "length", "velocity", "notes",  "step", "at", "repeat",  "gate", "transpose", "comment"});
  Layer l;
  l.wave = ReadWave(j, where);
  l.gain = Number(j, "gain", 1, where, 0, 4);
  l.pan = Number(j, "pan", 0, where, -1, 1);
  l.duty = Number(j, "duty", 0.5, where, 0.05, 0.95);
  l.detune = Number(j, "detune", 0, where, 0, 100);
  if (j.contains("adsr")) {
    const json& a = j.at("adsr");
    CheckKeys(a, where + " adsr", {"attack", "decay", "sustain", "release"});
    l.adsr.attack = Number(a, "attack", l.adsr.attack, where + " adsr", 0, 30);
    l.adsr.decay = Number(a, "decay", l.adsr.decay, where + " adsr", 0, 30);
    l.adsr.sustain = Number(a, "sustain", l.adsr.sustain, where + " adsr", 0, 1);
    l.adsr.release = Number(a, "release", l.adsr.release, where + " adsr", 0, 30);
  }
  if (j.contains("fm")) {
    const json& f = j.at("fm");
    CheckKeys(f, where + " fm", {"ratio", "index", "decay"});
    l.fm.ratio = Number(f, "ratio", 1, where + " fm", 0, 32);
    l.fm.index = Number(f, "index", 1, where + " fm", 0, 32);
    l.fm.decay = Number(f, "decay", 0, where + " fm", 0, 30);
    if (l.wave != Wave::Sine) Fail(where, "'fm' works on the sine wave only");
  }
  if (j.contains("vibrato")) {
    const json& v = j.at("vibrato");
    CheckKeys(v, where + " vibrato", {"rate", "depth", "delay"});
    l.vibrato.rate = Number(v, "rate", 5, where + " vibrato", 0, 40);
    l.vibrato.depth = Number(v, "depth", 0.2, where + " vibrato", 0, 12);
    l.vibrato.delay = Number(v, "delay", 0, where + " vibrato", 0, 30);
  }
  // Bend values are plain numbers blended in a straight line, so unlike frequencies they may be
  // zero or negative.
  if (j.contains("bend")) l.bend = ReadCurve(j.at("bend"), where + " bend", false);
  // Both spellings may appear together, and the single filter then comes first in the list.
  if (j.contains("filter")) l.filters.push_back(ReadFilter(j.at("filter"), where + " filter"));
  if (j.contains("filters")) {
    if (!j.at("filters").is_array()) Fail(where, "'filters' must be a list");
    for (const json& f : j.at("filters")) l.filters.push_back(ReadFilter(f, where + " filter"));
  }

  const double beat = 60.0 / r.tempo;
  const bool oneShot = j.contains("freq") || (l.wave == Wave::Noise && !j.contains("notes"));
  // The two sides are equal when a layer has both fields, or when a pitched layer has neither.
  // Noise needs no pitch, so with neither field it counts as a one-shot and passes.
  if (oneShot == j.contains("notes")) Fail(where, "give either 'freq' (one sound) or 'notes' (a sequence)");
  if (oneShot) {
    // These fields are known to CheckKeys but would have no effect here, so they are refused
    // rather than ignored.
    for (const char* k : {"step", "at", "repeat", "gate", "transpose"})
      if (j.contains(k)) Fail(where, std::string("'") + k + "' belongs to sequences ('notes')");
    // Only noise gets here without a frequency, so the constant 440 merely fills the field.
    if (j.contains("freq"))
      l.freqCurve = ReadCurve(j.at("freq"), where + " freq", true);
    else
      l.freqCurve = Curve::Constant(440);
    NoteEvent e;
    e.start = Number(j, "start", 0, where, 0, 600);
    // Without a length the note holds through its attack and decay.
    e.hold = Number(j, "length", l.adsr.attack + l.adsr.decay, where, 0, 600);
    e.velocity = Number(j, "velocity", 1, where, 0, 4);
    // The note keeps the pitch at time 0, while the whole sweep stays in freqCurve.
    e.freq = l.freqCurve.At(0);
    l.notes.push_back(e);
    return l;
  }

  if (!j.at("notes").is_string()) Fail(where, "'notes' must be a string such as \"C5:1 E5 G5:2\"");
  for (const char* k : {"start", "length", "velocity"})
    if (j.contains(k)) Fail(where, std::string("'") + k + "' belongs to one-shot layers ('freq')");
  double step = Number(j, "step", 1, where, 1e-3, 64);
  double at = Number(j, "at", 0, where, 0, 4096);
  // The cast drops any fraction, so 2.7 plays the sequence twice.
  int repeat = static_cast<int>(Number(j, "repeat", 1, where, 1, 256));
  double gate = Number(j, "gate", 0.9, where, 0.01, 1);
  // Semitones become a frequency factor: 12 gives 2 and -12 gives 0.5. Unpitched hits have
  // frequency 0 and stay 0 when multiplied by it.
  double transpose = std::pow(2.0, Number(j, "transpose", 0, where, -48, 48) / 12.0);
  std::vector<SequenceStep> steps;
  // The parser knows only the token, so its message is thrown again with the layer's place in
  // front.
  try {
    steps = ParseSequence(j.at("notes").get<std::string>(), step);
  } catch (const std::exception& e) {
    Fail(where, e.what());
  }
  // Counts in beats and is not reset between repeats, so each pass starts where the last one
  // ended. At tempo 120 a beat is 0.5 s, so in "C5:1 E5:0.5" the second note starts at 0.5 s and,
  // with gate 0.9, is held 0.5 * 0.9 * 0.5 = 0.225 s.
  double cursor = at;
  for (int rep = 0; rep < repeat; ++rep)
    for (const SequenceStep& s : steps) {
      // Notes of a chord share one start, because the cursor moves only after this loop. A rest
      // has no frequencies and just moves the cursor.
      for (double f : s.freqs) {
        NoteEvent e;
        e.start = cursor * beat;
        e.hold = s.beats * gate * beat;
        e.freq = f * transpose;
        e.velocity = s.velocity;
        l.notes.push_back(e);
      }
      // Advances by the full length, not the gated one, so the gate shortens notes without
      // shifting the rhythm.
      cursor += s.beats;
    }
  return l;
}

Effect ReadEffect(const json& j, const Recipe& r, const std::string& where) {
  // The type is read before the key check because the allowed keys depend on it. An entry that is
  // not an object falls through to the unknown effect error.
  std::string type = j.is_object() ? j.value("type", std::string()) : std::string();
  Effect e;
  if (type == "echo") {
    CheckKeys(j, where, {"type", "delay", "delayBeats", "feedback", "mix", "damp", "pingpong"});
    e.type = EffectType::Echo;
    // delayBeats wins when both are given. Half a beat at tempo 120 is 0.25 s.
    e.delay = j.contains("delayBeats") ? Number(j, "delayBeats", 0.5, where, 0.01, 16) * 60.0 / r.tempo
                                       : Number(j, "delay", 0.25, where, 0.005, 4);
    e.feedback = Number(j, "feedback", 0.3, where, 0, 0.9);
    e.mix = Number(j, "mix", 0.3, where, 0, 1);
    e.damp = Number(j, "damp", 4000, where, 100, 20000);
    e.pingpong = j.value("pingpong", false);
  } else if (type == "lowpass" || type == "highpass") {
    e.type = type == "lowpass" ? EffectType::Lowpass : EffectType::Highpass;
    // ReadFilter checks the keys and reads the same type field again, so the filter's own type
    // agrees with the effect's.
    e.filter = ReadFilter(j, where);
  } else {
    Fail(where, "unknown effect '" + type + "' (echo, lowpass, highpass)");
  }
  return e;
}

}  // namespace

// Before the first point and after the last the curve holds its end value, so a one-point curve is
// constant. Without points it is 0.
double Curve::At(double t) const {
  if (points.empty()) return 0;
  if (t <= points.front().first) return points.front().second;
  if (t >= points.back().first) return points.back().second;
  // Finds the first point later than t, so the one before it is the last at or before t. Where two
  // inner points share a time, the later of them applies from that moment on.
  auto it = std::upper_bound(points.begin(), points.end(), t,
                             [](double x, const std::pair<double, double>& p) { return x < p.first; });
  const auto& [t1, v1] = *it;
  const auto& [t0, v0] = *(it - 1);
  double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
  // Equal ratios in equal times sound like an even glide: halfway from 220 to 880 gives 440, where
  // a straight line gives 550. The ratio needs both ends above zero, otherwise the straight line
  // is used.
  if (geometric && v0 > 0 && v1 > 0) return v0 * std::pow(v1 / v0, u);
  return v0 + (v1 - v0) * u;
}

Recipe ParseRecipe(const std::string& jsonText, const std::string& name) {
  json j;
  try {
    // The arguments ask for exceptions on bad input and let recipes contain comments, which
    // standard JSON does not allow.
    j = json::parse(jsonText, nullptr, true, /*ignore_comments=*/true);
  } catch (const std::exception& e) {
    Fail(name, std::string("not valid JSON: ") + e.what());
  }
  CheckKeys(j, name,
            {"duration", "tempo", "loop", "peak", "fadeIn", "fadeOut", "seed", "layers", "effects", "comment"});
  Recipe r;
  r.name = name;
  if (!j.contains("duration")) Fail(name, "'duration' (seconds) is required");
  r.duration = Number(j, "duration", 1, name, 0.01, 120);
  // Must be set before the layers and effects are read, since both divide by it.
  r.tempo = Number(j, "tempo", 120, name, 20, 400);
  r.loop = j.value("loop", false);
  r.peak = Number(j, "peak", 0.8, name, 0.05, 0.9);
  r.fadeIn = Number(j, "fadeIn", r.fadeIn, name, 0, 10);
  r.fadeOut = Number(j, "fadeOut", r.fadeOut, name, 0, 10);
  // The upper bound is the largest 32-bit unsigned value, which a double holds exactly, so the
  // cast cannot overflow.
  r.seed = static_cast<unsigned>(Number(j, "seed", 1, name, 1, 4294967295.0));
  if (!j.contains("layers") || !j.at("layers").is_array() || j.at("layers").empty())
    Fail(name, "'layers' must be a non-empty list");
  int i = 0;
  // Numbering in error messages starts at 0, so the first layer is "layer 0".
  for (const json& l : j.at("layers")) r.layers.push_back(ReadLayer(l, r, name + " layer " + std::to_string(i++)));
  if (j.contains("effects")) {
    if (!j.at("effects").is_array()) Fail(name, "'effects' must be a list");
    i = 0;
    for (const json& e : j.at("effects"))
      r.effects.push_back(ReadEffect(e, r, name + " effect " + std::to_string(i++)));
  }
  return r;
}

}  // namespace soundtool
