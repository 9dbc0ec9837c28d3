/*
 * Blends an unscaled copy of a kept picture, optionally mirrored and tinted, into a surface of
 * four bytes per pixel. Composite clips the copy, classifies the tint once, then walks each
 * visible row's runs and passes the overlapping pieces to Run, which picks a kernel by opacity and
 * tint. Picture and tint factors are both premultiplied, so the kernels never divide by alpha.
 */
#include "engine/render/SoftwareCompositor.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/SoftwarePixels.h"

namespace engine {

namespace {

// a * b / 255 rounded down, as SDL's blitters do, without a division
// (exact for bytes).
inline uint32_t Mul(uint32_t a, uint32_t b) {
  // For 200 * 100, v is 20000 and (20000 + 1 + 78) >> 8 gives 78, as does 20000 / 255 rounded
  // down.
  const uint32_t v = a * b;
  return (v + 1 + (v >> 8)) >> 8;
}

// The kernels take the run's first destination pixel and the source pixel
// that lands there; a mirrored run walks the source backwards. Plain loops
// over bytes, so the compiler can vectorise the forward ones.
template <bool kReverse>
void CopyRun(uint8_t* d, const uint8_t* s, int n) {
  if constexpr (!kReverse) {
    std::memcpy(d, s, static_cast<size_t>(n) * 4);
  } else {
    for (int i = 0; i < n; ++i, d += 4, s -= 4) std::memcpy(d, s, 4);
  }
}

template <bool kReverse>
void TintRun(uint8_t* d, const uint8_t* s, int n, const uint8_t (&f)[4]) {
  constexpr ptrdiff_t step = kReverse ? -4 : 4;
  for (int i = 0; i < n; ++i, d += 4, s += step) {
    d[0] = static_cast<uint8_t>(Mul(s[0], f[0]));
    d[1] = static_cast<uint8_t>(Mul(s[1], f[1]));
    d[2] = static_cast<uint8_t>(Mul(s[2], f[2]));
    // Only opaque runs under a full-alpha tint come here, so the result is opaque and f[3] goes
    // unread.
    d[3] = 255;
  }
}

template <bool kReverse>
void BlendRun(uint8_t* d, const uint8_t* s, int n) {
  constexpr ptrdiff_t step = kReverse ? -4 : 4;
  for (int i = 0; i < n; ++i, d += 4, s += step) {
    // Premultiplied colour never exceeds its alpha, so the sums fit a byte: 64 at alpha 128 over
    // 200 gives 64 + 99 = 163.
    const uint32_t keep = 255 - s[3];
    d[0] = static_cast<uint8_t>(s[0] + Mul(d[0], keep));
    d[1] = static_cast<uint8_t>(s[1] + Mul(d[1], keep));
    d[2] = static_cast<uint8_t>(s[2] + Mul(d[2], keep));
    d[3] = static_cast<uint8_t>(s[3] + Mul(d[3], keep));
  }
}

template <bool kReverse>
void BlendTintedRun(uint8_t* d, const uint8_t* s, int n, const uint8_t (&f)[4]) {
  constexpr ptrdiff_t step = kReverse ? -4 : 4;
  for (int i = 0; i < n; ++i, d += 4, s += step) {
    // The colours in f already carry the tint's alpha, so colour and alpha fade together and stay
    // premultiplied.
    const uint32_t a = Mul(s[3], f[3]);
    const uint32_t keep = 255 - a;
    d[0] = static_cast<uint8_t>(Mul(s[0], f[0]) + Mul(d[0], keep));
    d[1] = static_cast<uint8_t>(Mul(s[1], f[1]) + Mul(d[1], keep));
    d[2] = static_cast<uint8_t>(Mul(s[2], f[2]) + Mul(d[2], keep));
    d[3] = static_cast<uint8_t>(a + Mul(d[3], keep));
  }
}

enum class Tint { White, Colour, Faded };

template <bool kReverse>
void Run(SoftwarePixels::Run run, Tint tint, uint8_t* d, const uint8_t* s, int n, const uint8_t (&f)[4]) {
  if (run == SoftwarePixels::Run::Opaque && tint == Tint::White) return CopyRun<kReverse>(d, s, n);
  if (run == SoftwarePixels::Run::Opaque && tint == Tint::Colour) return TintRun<kReverse>(d, s, n, f);
  // Opaque runs with a white tint have returned above; a faded opaque run falls through to the
  // blend below, since it lets the target show.
  if (tint == Tint::White) return BlendRun<kReverse>(d, s, n);
  BlendTintedRun<kReverse>(d, s, n, f);
}

}  // namespace

void Composite(const SoftwarePixels& picture, const CompositeCopy& copy, SDL_Surface& target) {
  const SDL_Rect& src = copy.source;
  // A source rectangle reaching outside the picture draws nothing rather than being trimmed; the
  // span lookup does no bounds check of its own.
  if (src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > picture.width() ||
      src.y + src.h > picture.height())
    return;
  const SDL_Rect dst{copy.at.x, copy.at.y, src.w, src.h};
  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect clip, visible;
  if (!SDL_IntersectRect(&copy.clip, &bounds, &clip) || !SDL_IntersectRect(&dst, &clip, &visible)) return;

  const SDL_Color& k = copy.tint;
  if (k.a == 0) return;
  const uint8_t f[4] = {static_cast<uint8_t>(Mul(k.r, k.a)), static_cast<uint8_t>(Mul(k.g, k.a)),
                        static_cast<uint8_t>(Mul(k.b, k.a)), k.a};
  const Tint tint = k.a != 255 ? Tint::Faded : (k.r & k.g & k.b) == 255 ? Tint::White : Tint::Colour;

  // Source columns that land inside the visible part, the same on every row.
  const int skipped = visible.x - dst.x;
  // Mirroring counts the skipped columns from the right: of 10 columns with 2 skipped and 5
  // visible, source [3, 8) is drawn instead of [2, 7).
  const int sxa = copy.flipX ? src.x + src.w - skipped - visible.w : src.x + skipped;
  const int sxb = sxa + visible.w;
  auto* base = static_cast<uint8_t*>(target.pixels);
  for (int y = visible.y; y < visible.y + visible.h; ++y) {
    const int offset = y - dst.y;
    const int sy = copy.flipY ? src.y + src.h - 1 - offset : src.y + offset;
    uint8_t* row = base + static_cast<ptrdiff_t>(y) * target.pitch;
    const uint8_t* srow = picture.row(sy);
    // A uniform picture keeps no spans and so leaves the target untouched here.
    for (const auto* span = picture.spansBegin(sy); span != picture.spansEnd(sy); ++span) {
      if (span->end <= sxa) continue;
      // Runs are ordered left to right, so none after this one can be visible.
      if (span->begin >= sxb) break;
      const int a = std::max(span->begin, sxa), b = std::min(span->end, sxb);
      if (!copy.flipX) {
        Run<false>(span->run, tint, row + static_cast<ptrdiff_t>(dst.x + a - src.x) * 4, srow + a * 4, b - a, f);
      } else {
        // The last source column of the run lands leftmost.
        const int x = dst.x + (src.x + src.w - 1 - (b - 1));
        Run<true>(span->run, tint, row + static_cast<ptrdiff_t>(x) * 4, srow + (b - 1) * 4, b - a, f);
      }
    }
  }
}

}  // namespace engine
