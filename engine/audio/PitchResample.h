#pragma once
// Playback-rate change for the real mixer: a resampled copy of 16-bit
// interleaved audio. Linear interpolation is plenty for short effects.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// `rate` > 1 plays faster and higher: the copy has frames / rate frames.
std::vector<unsigned char> ResampleS16(const unsigned char* data, size_t bytes, int channels, double rate);

}  // namespace engine
