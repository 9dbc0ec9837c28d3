/*
 * Generates and shapes sound one sample at a time: raw waves, noise, envelope levels and
 * filtering. The oscillator and envelope keep no state, so the caller advances phase and time.
 * Noise and SvFilter carry state from one call to the next, so their samples must be asked for in
 * order.
 */
#include "tools/sound/Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundtool {
namespace {

// Correction around a step of the naive wave, spread over one sample each side.
double PolyBlep(double t, double dt) {
  // Just after the step the correction runs from -1 up to 0, and just before it from 0 up to 1. At
  // a saw's wrap this turns the raw -1 into 0, the middle of the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillator(Wave wave, double phase, double step, double duty) {
  // The lower bound keeps PolyBlep from dividing by zero, and the upper one keeps its two zones
  // from overlapping.
  const double dt = std::clamp(step, 1e-9, 0.5);
  switch (wave) {
    case Wave::Sine: return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Triangle: {
      // Starts at 0 rising, like the sine, so notes begin without a jump.
      double t = phase + 0.25;
      t -= std::floor(t);
      return 1.0 - 4.0 * std::abs(t - 0.5);
    }
    case Wave::Saw: {
      double t = phase + 0.5;  // starts at 0 too
      t -= std::floor(t);
      return 2.0 * t - 1.0 - PolyBlep(t, dt);
    }
    case Wave::Square: {
      double v = phase < duty ? 1.0 : -1.0;
      v += PolyBlep(phase, dt);
      // Shifts the phase so that the falling edge, at phase = duty, lands on t = 0 where PolyBlep
      // expects it.
      double t = phase + 1.0 - duty;
      t -= std::floor(t);
      v -= PolyBlep(t, dt);
      return v;
    }
    case Wave::Noise: return 0.0;  // noise has its own generator
  }
  return 0.0;
}

double Noise::Next() {
  // These shifts never turn a nonzero state into zero, and the constructor replaces a zero seed,
  // so the generator cannot stick.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

double EnvelopeAt(const Adsr& a, double t, double hold) {
  auto held = [&a](double x) {
    if (x < a.attack) return x / a.attack;
    x -= a.attack;
    if (x < a.decay) {
      double u = 1.0 - x / a.decay;
      return a.sustain + (1.0 - a.sustain) * u * u * u;
    }
    return a.sustain;
  };
  if (t < 0) return 0;
  if (t < hold) return held(t);
  if (a.release <= 0) return 0;
  double u = (t - hold) / a.release;
  if (u >= 1) return 0;
  double r = 1.0 - u;
  // The fade starts from the level reached at release. With an attack of 0.1 s and a hold of 0.05
  // s it starts at 0.5, without a jump.
  return held(hold) * r * r * r;
}

void SvFilter::SetCutoff(double hz) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops short
  // of it.
  double fc = std::clamp(hz, 10.0, 0.45 * kSampleRate);
  double g = std::tan(std::numbers::pi * fc / kSampleRate);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

double SvFilter::Process(double x) {
  double v3 = x - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (type_) {
    case FilterType::Lowpass: return v2;
    case FilterType::Highpass: return x - k_ * v1 - v2;
    case FilterType::Bandpass: return k_ * v1;  // unity gain at the centre
  }
  return v2;
}

void ApplyFilter(const Filter& f, std::vector<double>& buffer, double offset) {
  SvFilter filter(f.type, f.q);
  const bool moving = f.cutoff.points.size() > 1;
  filter.SetCutoff(f.cutoff.At(offset));
  for (size_t i = 0; i < buffer.size(); ++i) {
    // Recomputing the coefficients every 16 samples, about 0.36 ms, saves a tangent per sample.
    if (moving && i % 16 == 0) filter.SetCutoff(f.cutoff.At(offset + static_cast<double>(i) / kSampleRate));
    buffer[i] = filter.Process(buffer[i]);
  }
}

}  // namespace soundtool
