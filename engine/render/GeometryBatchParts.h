#pragma once
// What GeometryBatch's files share: the switches for every batch, the
// signature of a drawing, and rectangle helpers. Not for use outside them.
#include <SDL_rect.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine::batch {

// Switches shared by every batch (tests and benchmarks flip them).
inline bool gOwnCompositor = true;
inline bool gDamageTracking = true;
inline bool gVerifyDamage = false;
inline int gDamageMismatches = 0;

// A 64-bit summary of bytes, a word at a time (drawings are summed every
// frame, so this must be cheap; collisions only need to be unlikely).
class Signature {
 public:
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size >= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      Mix(w);
      p += 8;
      size -= 8;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, size);
    Mix(tail ^ (static_cast<uint64_t>(size) << 56));
  }
  template <class T>
  void Value(const T& v) {
    Add(&v, sizeof v);
  }
  uint64_t value() const { return h_ ^ (h_ >> 29); }

 private:
  void Mix(uint64_t w) {
    h_ ^= w + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0xff51afd7ed558ccdull;
    h_ ^= h_ >> 32;
  }
  uint64_t h_ = 0xcbf29ce484222325ull;
};

inline SDL_Rect PixelBox(float minX, float minY, float maxX, float maxY) {
  // One pixel of slack each way: rasterisers round at edges.
  const int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
  const int x1 = static_cast<int>(std::ceil(maxX)) + 1, y1 = static_cast<int>(std::ceil(maxY)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Overlap(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
  return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

}  // namespace engine::batch
