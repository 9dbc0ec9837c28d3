#pragma once
// Products of colour bytes, as SDL's blitters round them, for our own
// drawing code.
#include <cstdint>

namespace engine::bytes {

// a * b / 255 rounded down, without a division (exact for bytes).
inline uint32_t Mul(uint32_t a, uint32_t b) {
  const uint32_t v = a * b;
  return (v + 1 + (v >> 8)) >> 8;
}

}  // namespace engine::bytes
