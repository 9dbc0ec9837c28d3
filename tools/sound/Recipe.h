#pragma once
// A sound recipe as read from assets/sound/NAME.json: layers of notes played by
// simple oscillators, shaped by envelopes and filters, then mixed through
// effects. docs/audio.md describes the format.
#include <string>
#include <utility>
#include <vector>

namespace soundtool {

// A value that may move over time: one number, or [time, value] points joined
// by straight lines (held flat before the first and after the last).
struct Curve {
  std::vector<std::pair<double, double>> points;
  bool geometric = false;  // frequencies glide evenly in pitch, not in hertz

  static Curve Constant(double v) { return Curve{{{0.0, v}}, false}; }
  double At(double t) const;
  bool empty() const { return points.empty(); }
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterType { Lowpass, Highpass, Bandpass };

struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
};

struct Filter {
  FilterType type = FilterType::Lowpass;
  Curve cutoff;  // hertz, over the sound's time
  double q = 0.707;
};

struct Fm {
  double ratio = 0;  // 0: no modulation
  double index = 0;
  double decay = 0;  // time constant of the index, 0 = constant
};

struct Vibrato {
  double rate = 0;   // hertz
  double depth = 0;  // semitones
  double delay = 0;  // seconds after the note starts
};

// One sounding note of a layer.
struct NoteEvent {
  double start = 0;  // seconds from the start of the sound
  double hold = 0;   // seconds before the release begins
  double freq = 0;   // hertz (ignored by noise)
  double velocity = 1;
};

struct Layer {
  Wave wave = Wave::Sine;
  double gain = 1;
  double pan = 0;  // -1 left .. 1 right
  double duty = 0.5;
  double detune = 0;  // cents: a second voice either side, for width
  Adsr adsr;
  Fm fm;
  Vibrato vibrato;
  Curve bend;       // semitones against time since each note began
  Curve freqCurve;  // one-shot layers: absolute frequency against note time
  std::vector<Filter> filters;
  std::vector<NoteEvent> notes;
};

enum class EffectType { Echo, Lowpass, Highpass };

struct Effect {
  EffectType type = EffectType::Echo;
  double delay = 0.25;  // echo: seconds
  double feedback = 0.3;
  double mix = 0.3;
  double damp = 4000;  // echo: lowpass in the feedback path, hertz
  bool pingpong = false;
  Filter filter;  // lowpass and highpass effects
};

struct Recipe {
  std::string name;
  double duration = 1;
  double tempo = 120;
  bool loop = false;
  double peak = 0.8;
  double fadeIn = 0.003;
  double fadeOut = 0.02;
  unsigned seed = 1;
  std::vector<Layer> layers;
  std::vector<Effect> effects;
};

// Reads and checks a recipe; throws std::runtime_error naming the problem.
Recipe ParseRecipe(const std::string& jsonText, const std::string& name);

}  // namespace soundtool
