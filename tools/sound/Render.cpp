/*
 * Builds a sound in stages: each layer's notes are summed into one mono buffer, run through the
 * layer's filters and panned into a stereo mix, which then passes through the effects in list
 * order. The mix is folded onto the requested length, DC is removed, one-shots are faded, and one
 * gain sets the peak. Scaling comes last because the earlier steps all change the peak. A layer's
 * notes share one noise generator, so their order affects the noise they get.
 */
#include "tools/sound/Render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/Dsp.h"

namespace soundtool {
namespace {

double Semitones(double s) { return std::pow(2.0, s / 12.0); }

// One note of a layer, added into `out` (mono) from its start.
void RenderNote(const Layer& layer, const NoteEvent& note, Noise& noise, std::vector<double>& out) {
  const size_t first = static_cast<size_t>(std::llround(note.start * kSampleRate));
  const double seconds = note.hold + layer.adsr.release;
  const size_t count = static_cast<size_t>(std::ceil(seconds * kSampleRate));
  if (first >= out.size()) return;
  const size_t last = std::min(out.size(), first + count);
  const bool oneShot = !layer.freqCurve.empty();

  // Centre voice plus, with detune, one voice either side.
  const int voices = layer.detune > 0 ? 3 : 1;
  // Cents become semitones here, so a detune of 10 gives offsets of 0, 0.1 and -0.1. The weights
  // add up to 2.4, and dividing by that keeps three voices within the range of one.
  const double spread[3] = {0.0, layer.detune / 100.0, -layer.detune / 100.0};
  const double weight[3] = {1.0, 0.7, 0.7};
  const double norm = voices == 3 ? 1.0 / 2.4 : 1.0;
  double phase[3] = {0, 0, 0};
  // Chords would otherwise start every voice at the same point of the wave.
  if (voices == 3) phase[1] = 0.37, phase[2] = 0.71;
  double modPhase[3] = {0, 0, 0};

  for (size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    const double env = EnvelopeAt(layer.adsr, t, note.hold);
    // Silence ends the note only once the hold is over, so a zero envelope at the start of an
    // attack does not cut it short.
    if (env <= 0 && t > note.hold) break;
    double value = 0;
    if (layer.wave == Wave::Noise) {
      value = noise.Next();
    } else {
      double semis = layer.bend.empty() ? 0.0 : layer.bend.At(t);
      if (layer.vibrato.rate > 0 && t > layer.vibrato.delay) {
        double ramp = std::min(1.0, (t - layer.vibrato.delay) / 0.2);
        semis += ramp * layer.vibrato.depth *
                 std::sin(2.0 * std::numbers::pi * layer.vibrato.rate * (t - layer.vibrato.delay));
      }
      const double base = (oneShot ? layer.freqCurve.At(t) : note.freq) * Semitones(semis);
      const double index =
          layer.fm.ratio > 0 ? layer.fm.index * (layer.fm.decay > 0 ? std::exp(-t / layer.fm.decay) : 1.0) : 0.0;
      for (int v = 0; v < voices; ++v) {
        const double f = base * Semitones(spread[v]);
        const double step = f / kSampleRate;
        double p = phase[v];
        if (index > 0) {
          // The index is in radians and the phase in cycles, hence the division by 2 pi. Only the
          // copy p is modulated, so the carrier's own phase advances undisturbed. The floor also
          // wraps negatives: -0.25 becomes 0.75.
          p += index * std::sin(2.0 * std::numbers::pi * modPhase[v]) / (2.0 * std::numbers::pi);
          p -= std::floor(p);
          modPhase[v] += step * layer.fm.ratio;
          modPhase[v] -= std::floor(modPhase[v]);
        }
        value += weight[v] * Oscillator(layer.wave, p, step, layer.duty);
        phase[v] += step;
        phase[v] -= std::floor(phase[v]);
      }
      value *= norm;
    }
    out[i] += value * env * note.velocity;
  }
}

double EchoTail(const Effect& e) {
  if (e.type != EffectType::Echo || e.mix <= 0) return 0;
  double repeats = e.feedback > 0.01 ? std::ceil(std::log(1e-4) / std::log(e.feedback)) : 1;
  return e.delay * (repeats + 1);
}

void ApplyEcho(const Effect& e, Stereo& s) {
  const size_t d = std::max<size_t>(1, static_cast<size_t>(std::llround(e.delay * kSampleRate)));
  std::vector<double> lineL(d, 0.0), lineR(d, 0.0);
  SvFilter dampL(FilterType::Lowpass, 0.707), dampR(FilterType::Lowpass, 0.707);
  dampL.SetCutoff(e.damp);
  dampR.SetCutoff(e.damp);
  size_t pos = 0;
  for (size_t i = 0; i < s.frames(); ++i) {
    // Reading the slot before overwriting it gives a delay of exactly d samples. Feedback scales
    // only what goes back in, so with mix and feedback both 0.3 the echoes run 0.3, then 0.09
    // before damping.
    const double outL = lineL[pos], outR = lineR[pos];
    const double xl = s.left[i], xr = s.right[i];
    const double fbL = dampL.Process(outL) * e.feedback, fbR = dampR.Process(outR) * e.feedback;
    if (e.pingpong) {
      // The first echo comes from the left, the next from the right, and so on.
      lineL[pos] = 0.5 * (xl + xr) + fbR;
      lineR[pos] = fbL;
    } else {
      lineL[pos] = xl + fbL;
      lineR[pos] = xr + fbR;
    }
    s.left[i] = xl + e.mix * outL;
    s.right[i] = xr + e.mix * outR;
    pos = (pos + 1) % d;
  }
}

void RemoveDc(const Recipe& r, std::vector<double>& x) {
  if (x.empty()) return;
  if (r.loop) {
    // A loop is periodic: taking away its mean keeps the seam intact.
    double mean = 0;
    for (double v : x) mean += v;
    mean /= static_cast<double>(x.size());
    for (double& v : x) v -= mean;
    return;
  }
  // One-shots get a 10 Hz high-pass, its pole near 0.9986. It starts from zero state, which would
  // disturb a loop's seam.
  const double pole = 1.0 - 2.0 * std::numbers::pi * 10.0 / kSampleRate;
  double prevIn = 0, prevOut = 0;
  for (double& v : x) {
    double y = v - prevIn + pole * prevOut;
    prevIn = v;
    prevOut = y;
    v = y;
  }
}

void Fade(const Recipe& r, std::vector<double>& x) {
  const size_t n = x.size();
  auto ramp = [](double u) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(u, 0.0, 1.0)); };
  // A fade longer than the sound is cut to its length. A zero-length fade skips its loop, so
  // nothing is divided by zero.
  const size_t in = std::min(n, static_cast<size_t>(r.fadeIn * kSampleRate));
  const size_t out = std::min(n, static_cast<size_t>(r.fadeOut * kSampleRate));
  for (size_t i = 0; i < in; ++i) x[i] *= ramp(static_cast<double>(i) / static_cast<double>(in));
  // The last sample lands on exactly zero.
  for (size_t i = 0; i < out; ++i) x[n - 1 - i] *= ramp(static_cast<double>(i) / static_cast<double>(out));
}

}  // namespace

Stereo Render(const Recipe& r) {
  const size_t frames = static_cast<size_t>(std::llround(r.duration * kSampleRate));
  size_t total = frames;
  if (r.loop) {
    double end = r.duration;
    for (const Layer& l : r.layers)
      for (const NoteEvent& n : l.notes) end = std::max(end, n.start + n.hold + l.adsr.release);
    double tail = 0.5;  // filters ring a little
    for (const Effect& e : r.effects) tail += EchoTail(e);
    // Without echoes, a 2 second loop whose last release ends at 2.5 renders 3 seconds. The cap of
    // eight passes bounds the work; later ringing is dropped.
    total = std::min(frames * 8, static_cast<size_t>(std::ceil((end + tail) * kSampleRate)));
  }

  Stereo mix{std::vector<double>(total, 0.0), std::vector<double>(total, 0.0)};
  std::vector<double> buffer(total);
  for (size_t li = 0; li < r.layers.size(); ++li) {
    const Layer& layer = r.layers[li];
    std::fill(buffer.begin(), buffer.end(), 0.0);
    Noise noise(r.seed * 2654435761u + static_cast<uint32_t>(li) * 40503u + 1u);
    for (const NoteEvent& note : layer.notes) RenderNote(layer, note, noise, buffer);
    for (const Filter& f : layer.filters) ApplyFilter(f, buffer);
    // Constant-power pan.
    const double angle = (layer.pan + 1.0) * std::numbers::pi / 4.0;
    // At pan 0 both factors equal the layer's gain; at either extreme one side gets about 1.41
    // times it and the other nothing.
    const double gl = std::cos(angle) * std::numbers::sqrt2 * layer.gain;
    const double gr = std::sin(angle) * std::numbers::sqrt2 * layer.gain;
    for (size_t i = 0; i < total; ++i) {
      mix.left[i] += buffer[i] * gl;
      mix.right[i] += buffer[i] * gr;
    }
  }

  for (const Effect& e : r.effects) {
    if (e.type == EffectType::Echo) {
      ApplyEcho(e, mix);
    } else {
      ApplyFilter(e.filter, mix.left);
      ApplyFilter(e.filter, mix.right);
    }
  }

  Stereo out{std::vector<double>(frames, 0.0), std::vector<double>(frames, 0.0)};
  // In that 2 second loop, the third second is added onto the first. For one-shots total equals
  // frames, so this is a plain copy.
  for (size_t i = 0; i < total; ++i) {
    out.left[i % frames] += mix.left[i];
    out.right[i % frames] += mix.right[i];
  }

  for (auto* ch : {&out.left, &out.right}) {
    RemoveDc(r, *ch);
    if (!r.loop) Fade(r, *ch);
  }
  // One peak across both channels keeps their balance: 0.4 measured against 0.8 wanted doubles
  // everything. Silence is left as it is, avoiding a division by zero.
  double peak = 0;
  for (auto* ch : {&out.left, &out.right})
    for (double v : *ch) peak = std::max(peak, std::abs(v));
  if (peak > 0)
    for (auto* ch : {&out.left, &out.right})
      for (double& v : *ch) v *= r.peak / peak;
  return out;
}

}  // namespace soundtool
