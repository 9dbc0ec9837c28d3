#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

// A 64-bit summary of bytes, a word at a time (drawings are summed every
// frame, so this must be cheap; collisions only need to be unlikely).
class DrawSignature {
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

}  // namespace engine
