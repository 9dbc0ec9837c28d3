/*
 * Makes a faster or slower copy of 16-bit audio by stepping through the input `rate` frames at a
 * time and blending the two nearest frames. `channels` must be at least 1, as it is a divisor.
 */
#include "engine/audio/PitchResample.h"

#include <cmath>
#include <cstring>

namespace engine {

std::vector<unsigned char> ResampleS16(const unsigned char* data, size_t bytes, int channels, double rate) {
  const size_t inFrames = bytes / (2 * static_cast<size_t>(channels));
  if (inFrames == 0 || rate <= 0) return {};
  // 1000 frames at rate 1.5 give 666.
  const size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(inFrames) / rate));
  std::vector<int16_t> in(inFrames * channels);
  std::memcpy(in.data(), data, in.size() * sizeof(int16_t));
  std::vector<int16_t> out(outFrames * channels);
  for (size_t i = 0; i < outFrames; ++i) {
    const double pos = static_cast<double>(i) * rate;
    const size_t a = static_cast<size_t>(pos);
    // The last frame has no successor and is blended with itself: 4 frames at rate 0.5 end at
    // position 3.5, where a and b are both 3.
    const size_t b = a + 1 < inFrames ? a + 1 : a;
    const double f = pos - static_cast<double>(a);
    for (int c = 0; c < channels; ++c) {
      const double v = in[a * channels + c] * (1.0 - f) + in[b * channels + c] * f;
      out[i * channels + c] = static_cast<int16_t>(std::lround(v));
    }
  }
  std::vector<unsigned char> bytesOut(out.size() * sizeof(int16_t));
  std::memcpy(bytesOut.data(), out.data(), bytesOut.size());
  return bytesOut;
}

}  // namespace engine
