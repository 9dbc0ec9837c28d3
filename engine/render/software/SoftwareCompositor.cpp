#include "engine/render/software/SoftwareCompositor.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/software/ByteProducts.h"
#include "engine/render/software/SoftwarePixels.h"

namespace engine {

namespace {

using bytes::Mul;

// The kernels take the run's first destination pixel and the source pixel
// that lands there, and the step from one source pixel to the next: 4, -4
// for a mirrored run, 0 for one colour. With kStraight the source is not
// premultiplied yet: it is, on the fly, rounded as SDL's blitters do. Plain
// loops over bytes, so the compiler can vectorise them.
template <int kStep>
void CopyRun(uint8_t* d, const uint8_t* s, int n) {
  if constexpr (kStep == 4) {
    std::memcpy(d, s, static_cast<size_t>(n) * 4);
  } else {
    for (int i = 0; i < n; ++i, d += 4, s += kStep) std::memcpy(d, s, 4);
  }
}

template <int kStep>
void TintRun(uint8_t* d, const uint8_t* s, int n, const uint8_t (&f)[4]) {
  for (int i = 0; i < n; ++i, d += 4, s += kStep) {
    d[0] = static_cast<uint8_t>(Mul(s[0], f[0]));
    d[1] = static_cast<uint8_t>(Mul(s[1], f[1]));
    d[2] = static_cast<uint8_t>(Mul(s[2], f[2]));
    d[3] = 255;
  }
}

template <int kStep, bool kStraight>
void BlendRun(uint8_t* d, const uint8_t* s, int n) {
  for (int i = 0; i < n; ++i, d += 4, s += kStep) {
    const uint32_t a = s[3];
    const uint32_t keep = 255 - a;
    d[0] = static_cast<uint8_t>((kStraight ? Mul(s[0], a) : s[0]) + Mul(d[0], keep));
    d[1] = static_cast<uint8_t>((kStraight ? Mul(s[1], a) : s[1]) + Mul(d[1], keep));
    d[2] = static_cast<uint8_t>((kStraight ? Mul(s[2], a) : s[2]) + Mul(d[2], keep));
    d[3] = static_cast<uint8_t>(a + Mul(d[3], keep));
  }
}

template <int kStep, bool kStraight>
void BlendTintedRun(uint8_t* d, const uint8_t* s, int n, const uint8_t (&f)[4]) {
  for (int i = 0; i < n; ++i, d += 4, s += kStep) {
    const uint32_t a = Mul(s[3], f[3]);
    const uint32_t keep = 255 - a;
    d[0] = static_cast<uint8_t>(Mul(kStraight ? Mul(s[0], s[3]) : s[0], f[0]) + Mul(d[0], keep));
    d[1] = static_cast<uint8_t>(Mul(kStraight ? Mul(s[1], s[3]) : s[1], f[1]) + Mul(d[1], keep));
    d[2] = static_cast<uint8_t>(Mul(kStraight ? Mul(s[2], s[3]) : s[2], f[2]) + Mul(d[2], keep));
    d[3] = static_cast<uint8_t>(a + Mul(d[3], keep));
  }
}

enum class Tint { White, Colour, Faded };

// Opaque pixels are the same premultiplied or not, so only partly
// transparent runs of straight pixels pay for premultiplying.
template <int kStep, bool kStraight>
void Run(SoftwarePixels::Run run, Tint tint, uint8_t* d, const uint8_t* s, int n, const uint8_t (&f)[4]) {
  if (run == SoftwarePixels::Run::Opaque) {
    if (tint == Tint::White) return CopyRun<kStep>(d, s, n);
    if (tint == Tint::Colour) return TintRun<kStep>(d, s, n, f);
    return BlendTintedRun<kStep, false>(d, s, n, f);
  }
  if (tint == Tint::White) return BlendRun<kStep, kStraight>(d, s, n);
  BlendTintedRun<kStep, kStraight>(d, s, n, f);
}

}  // namespace

bool Composite(const SoftwarePixels& picture, const CompositeCopy& copy, SDL_Surface& target) {
  const SDL_Rect& src = copy.source;
  if (src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > picture.width() ||
      src.y + src.h > picture.height())
    return false;
  const SDL_Rect& dst = copy.to;
  if (!picture.uniform() && (dst.w != src.w || dst.h != src.h)) return false;
  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect clip, visible;
  if (!SDL_IntersectRect(&copy.clip, &bounds, &clip) || !SDL_IntersectRect(&dst, &clip, &visible)) return true;

  const SDL_Color& k = copy.tint;
  if (k.a == 0) return true;
  const uint8_t f[4] = {static_cast<uint8_t>(Mul(k.r, k.a)), static_cast<uint8_t>(Mul(k.g, k.a)),
                        static_cast<uint8_t>(Mul(k.b, k.a)), k.a};
  const Tint tint = k.a != 255 ? Tint::Faded : (k.r & k.g & k.b) == 255 ? Tint::White : Tint::Colour;
  auto* base = static_cast<uint8_t*>(target.pixels);

  if (picture.uniform()) {
    const uint8_t* colour = picture.colour();
    if (colour[3] == 0) return true;
    const auto run = colour[3] == 255 ? SoftwarePixels::Run::Opaque : SoftwarePixels::Run::Partial;
    for (int y = visible.y; y < visible.y + visible.h; ++y)
      Run<0, false>(run, tint, base + static_cast<ptrdiff_t>(y) * target.pitch + static_cast<ptrdiff_t>(visible.x) * 4,
                    colour, visible.w, f);
    return true;
  }

  // Source columns that land inside the visible part, the same on every row.
  const int skipped = visible.x - dst.x;
  const int sxa = copy.flipX ? src.x + src.w - skipped - visible.w : src.x + skipped;
  const int sxb = sxa + visible.w;
  for (int y = visible.y; y < visible.y + visible.h; ++y) {
    const int offset = y - dst.y;
    const int sy = copy.flipY ? src.y + src.h - 1 - offset : src.y + offset;
    uint8_t* row = base + static_cast<ptrdiff_t>(y) * target.pitch;
    const uint8_t* source = picture.row(sy);
    for (const auto* span = picture.spansBegin(sy); span != picture.spansEnd(sy); ++span) {
      if (span->end <= sxa) continue;
      if (span->begin >= sxb) break;
      const int a = std::max(span->begin, sxa), b = std::min(span->end, sxb);
      if (!copy.flipX) {
        Run<4, true>(span->run, tint, row + static_cast<ptrdiff_t>(dst.x + a - src.x) * 4,
                     source + static_cast<size_t>(a) * 4, b - a, f);
      } else {
        // The last source column of the run lands leftmost.
        const int x = dst.x + (src.x + src.w - 1 - (b - 1));
        Run<-4, true>(span->run, tint, row + static_cast<ptrdiff_t>(x) * 4, source + static_cast<size_t>(b - 1) * 4,
                      b - a, f);
      }
    }
  }
  return true;
}

}  // namespace engine
