#pragma once
// The small signal-processing pieces the renderer is built from.
#include <cstdint>
#include <vector>

#include "tools/sound/Recipe.h"

namespace soundtool {

constexpr int kSampleRate = 44100;

// Band-limited oscillator: `phase` in [0, 1), `step` = frequency / rate. The
// edges of square and saw are smoothed (polyBLEP) so high notes stay soft.
double Oscillator(Wave wave, double phase, double step, double duty);

// Repeatable white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  double Next();

 private:
  uint32_t state_;
};

// Envelope level `t` seconds after a note began, released after `hold`.
double EnvelopeAt(const Adsr& a, double t, double hold);

// State-variable filter (topology-preserving form): stays stable while its
// cutoff moves, which swept sounds such as the whoosh need.
class SvFilter {
 public:
  SvFilter(FilterType type, double q) : type_(type), k_(1.0 / q) {}
  void SetCutoff(double hz);
  double Process(double x);

 private:
  FilterType type_;
  double k_;
  double a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

// Runs a filter over a buffer; `offset` is the buffer's start in seconds, so
// cutoff curves follow the sound's own time.
void ApplyFilter(const Filter& f, std::vector<double>& buffer, double offset = 0);

}  // namespace soundtool
