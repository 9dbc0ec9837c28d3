#include "engine/render/software/SoftwareSpans.h"

#include <SDL_pixels.h>
#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/software/ByteProducts.h"

namespace engine::spans {

namespace {

constexpr uint32_t kLanes = 0x00FF00FFu;  // two channels at a time: R and B, or G and A

using bytes::Mul;

// Mul on two 16-bit lanes at once; a lane holds at most 255 * 255, so
// nothing carries into the other.
inline uint32_t MulLanes(uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes; }

// Every channel times s / 255.
inline uint32_t ScaleAll(uint32_t p, uint32_t s) {
  return MulLanes((p & kLanes) * s) | (MulLanes(((p >> 8) & kLanes) * s) << 8);
}

inline uint32_t Premultiply(uint32_t p, uint32_t a) { return (ScaleAll(p, a) & 0x00FFFFFFu) | (a << 24); }

// dst = src + dst * (1 - src alpha), src premultiplied. No channel carries:
// a premultiplied channel is at most its alpha.
inline uint32_t Over(uint32_t p, uint32_t d) { return p + ScaleAll(d, 255 - (p >> 24)); }

// Over() for a straight texel of alpha a, in one pass: each colour channel
// (s * a + d * (1 - a)) / 255, rounded down once instead of twice (so up to
// a level above SDL's), alpha exactly SDL's a + d.a * (1 - a).
inline uint32_t OverStraight(uint32_t t, uint32_t a, uint32_t d) {
  const uint32_t keep = 255 - a, s = t | 0xFF000000u;
  const uint32_t rb = MulLanes((s & kLanes) * a + (d & kLanes) * keep);
  const uint32_t ga = MulLanes(((s >> 8) & kLanes) * a + ((d >> 8) & kLanes) * keep);
  return rb | (ga << 8);
}

// dst + src per colour channel, saturated; the target's alpha stays.
inline uint32_t AddSaturated(uint32_t p, uint32_t d) {
  uint32_t rb = (p & kLanes) + (d & kLanes);
  uint32_t g = ((p >> 8) & 0xFFu) + ((d >> 8) & 0xFFu);
  const uint32_t over = rb & 0x01000100u;
  rb = (rb | (over - (over >> 8))) & kLanes;
  g = g > 255 ? 255 : g;
  return rb | (g << 8) | (d & 0xFF000000u);
}

inline uint32_t Channel(uint32_t p, int k) { return (p >> (8 * k)) & 0xFFu; }

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }

// dst * src per colour channel; the target's alpha stays.
inline uint32_t Modulate(uint32_t s, uint32_t d) {
  return Pack(Mul(Channel(s, 0), Channel(d, 0)), Mul(Channel(s, 1), Channel(d, 1)), Mul(Channel(s, 2), Channel(d, 2)),
              Channel(d, 3));
}

inline uint32_t ByChannel(uint32_t t, const uint8_t (&c)[4]) {
  return Pack(Mul(Channel(t, 0), c[0]), Mul(Channel(t, 1), c[1]), Mul(Channel(t, 2), c[2]), Mul(Channel(t, 3), c[3]));
}

constexpr bool Premultiplies(SDL_BlendMode m) { return m == SDL_BLENDMODE_BLEND || m == SDL_BLENDMODE_ADD; }

// The texel as the blend mode takes it: premultiplied for BLEND and ADD,
// straight (modulated) for NONE and MOD.
template <SDL_BlendMode kMode, Tint kTint, bool kPremul>
inline uint32_t Shade(uint32_t t, const uint8_t (&colour)[4], const uint8_t (&factor)[4]) {
  if constexpr (kPremul) {
    if constexpr (kTint == Tint::White) return t;
    if constexpr (kTint == Tint::Alpha) return ScaleAll(t, colour[3]);
    return ByChannel(t, factor);
  } else if constexpr (Premultiplies(kMode)) {
    if constexpr (kTint == Tint::White) return Premultiply(t, t >> 24);
    if constexpr (kTint == Tint::Alpha) return Premultiply(t, Mul(t >> 24, colour[3]));
    const uint32_t m = ByChannel(t, colour);
    return Premultiply(m, m >> 24);
  } else {
    if constexpr (kTint == Tint::White) return t;
    if constexpr (kTint == Tint::Alpha) return (t & 0x00FFFFFFu) | (Mul(t >> 24, colour[3]) << 24);
    return ByChannel(t, colour);
  }
}

template <SDL_BlendMode kMode>
inline void Put(uint32_t& d, uint32_t s) {
  if constexpr (kMode == SDL_BLENDMODE_BLEND) {
    const uint32_t a = s >> 24;
    if (a == 255) {
      d = s;
    } else if (a != 0) {
      d = Over(s, d);
    }
  } else if constexpr (kMode == SDL_BLENDMODE_ADD) {
    d = AddSaturated(s, d);
  } else if constexpr (kMode == SDL_BLENDMODE_MOD) {
    d = Modulate(s, d);
  } else {
    d = s;
  }
}

inline uint32_t Load(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Reads the texel under a stepped position; `kClamp` keeps it inside the
// readable texels (only spans that reach past them pay for it).
template <Source kSource, bool kClamp>
struct Sampler {
  const uint8_t* row;
  const Paint& paint;
  int64_t u, v;

  Sampler(const SpanStart& at, const Paint& p) : row(p.texels), paint(p), u(at.u), v(at.v) {
    if constexpr (kSource == Source::Row) {
      const int64_t y = std::clamp<int64_t>(v >> 16, p.vMin, p.vMax);
      row = p.texels + y * p.pitch;
    }
  }
  inline uint32_t Next() {
    int64_t x = u >> 16;
    if constexpr (kClamp) x = std::clamp<int64_t>(x, paint.uMin, paint.uMax);
    u += paint.du;
    if constexpr (kSource == Source::Row) {
      return Load(row + x * 4);
    } else {
      int64_t y = v >> 16;
      if constexpr (kClamp) y = std::clamp<int64_t>(y, paint.vMin, paint.vMax);
      v += paint.dv;
      return Load(row + y * paint.pitch + x * 4);
    }
  }
};

template <Source kSource>
inline bool NeedsClamp(int n, const SpanStart& at, const Paint& p) {
  const int64_t ue = at.u + p.du * (n - 1), ve = at.v + p.dv * (n - 1);
  auto outside = [](int64_t a, int64_t b, int lo, int hi) {
    return (std::min(a, b) >> 16) < lo || (std::max(a, b) >> 16) > hi;
  };
  if (outside(at.u, ue, p.uMin, p.uMax)) return true;
  return kSource == Source::Free && outside(at.v, ve, p.vMin, p.vMax);
}

// A textured span of one colour. Transparent texels are skipped before any
// arithmetic, opaque ones copied when the colour is white.
template <SDL_BlendMode kMode, Tint kTint, bool kPremul, Source kSource, bool kClamp>
void UniformRun(uint32_t* d, int n, const SpanStart& at, const Paint& p) {
  Sampler<kSource, kClamp> s(at, p);
  for (int i = 0; i < n; ++i) {
    const uint32_t t = s.Next();
    if constexpr (Premultiplies(kMode)) {
      const uint32_t a = t >> 24;
      if (a == 0) continue;
      if constexpr (kMode == SDL_BLENDMODE_BLEND && kTint == Tint::White) {
        if (a == 255) {
          d[i] = t;
        } else {
          d[i] = kPremul ? Over(t, d[i]) : OverStraight(t, a, d[i]);
        }
        continue;
      }
      if constexpr (kMode == SDL_BLENDMODE_BLEND && kTint == Tint::Alpha && !kPremul) {
        // A faded sprite: the texel's alpha times the draw's, then one pass.
        const uint32_t faded = Mul(a, p.colour[3]);
        if (faded != 0) d[i] = OverStraight(t, faded, d[i]);
        continue;
      }
    }
    Put<kMode>(d[i], Shade<kMode, kTint, kPremul>(t, p.colour, p.factor));
  }
}

template <SDL_BlendMode kMode, Tint kTint, bool kPremul, Source kSource>
void UniformSpan(uint32_t* d, int n, const SpanStart& at, const Paint& p) {
  if (NeedsClamp<kSource>(n, at, p)) return UniformRun<kMode, kTint, kPremul, kSource, true>(d, n, at, p);
  UniformRun<kMode, kTint, kPremul, kSource, false>(d, n, at, p);
}

// dst = src + dst * (1 - src alpha) for one premultiplied colour, on bytes
// in blocks of a fixed size, which compilers vectorise even at -O2.
void BlendConstant(uint32_t* d, int n, uint32_t s) {
  constexpr int kBlock = 8;  // pixels
  const uint32_t keep = 255 - (s >> 24);
  uint8_t colour[kBlock * 4];
  for (int k = 0; k < kBlock * 4; ++k) colour[k] = static_cast<uint8_t>(Channel(s, k & 3));
  auto* bytes = reinterpret_cast<uint8_t*>(d);
  int i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    uint8_t* b = bytes + static_cast<ptrdiff_t>(i) * 4;
    for (int k = 0; k < kBlock * 4; ++k) {
      const auto v = static_cast<uint16_t>(b[k] * keep);
      b[k] = static_cast<uint8_t>(colour[k] + ((v + 1 + (v >> 8)) >> 8));
    }
  }
  for (; i < n; ++i) d[i] = s + ScaleAll(d[i], keep);
}

// One colour over the whole span: fills, tints, untextured polygons.
template <SDL_BlendMode kMode>
void FillSpan(uint32_t* d, int n, const SpanStart&, const Paint& p) {
  const uint32_t s = p.constant;
  if constexpr (kMode == SDL_BLENDMODE_BLEND) {
    const uint32_t a = s >> 24;
    if (a == 0) return;
    if (a == 255) return std::fill(d, d + n, s);
    BlendConstant(d, n, s);
  } else if constexpr (kMode == SDL_BLENDMODE_NONE) {
    std::fill(d, d + n, s);
  } else {
    for (int i = 0; i < n; ++i) Put<kMode>(d[i], s);
  }
}

// Colours that differ at the corners, stepped per pixel: the general case,
// rarely drawn, so kept plain.
template <SDL_BlendMode kMode, bool kPremul, Source kSource>
void VaryingSpan(uint32_t* d, int n, const SpanStart& at, const Paint& p) {
  Sampler<kSource, true> s(at, p);
  int64_t c[4] = {at.c[0], at.c[1], at.c[2], at.c[3]};
  for (int i = 0; i < n; ++i) {
    const uint32_t t = kSource == Source::Constant ? Load(p.texels) : s.Next();
    uint8_t colour[4], factor[4];
    for (int k = 0; k < 4; ++k) {
      colour[k] = static_cast<uint8_t>(std::clamp<int64_t>(c[k] >> 16, 0, 255));
      c[k] += p.dc[k];
    }
    for (int k = 0; k < 3; ++k) factor[k] = static_cast<uint8_t>(Mul(colour[k], colour[3]));
    factor[3] = colour[3];
    Put<kMode>(d[i], Shade<kMode, Tint::Colour, kPremul>(t, colour, factor));
  }
}

template <SDL_BlendMode kMode, Tint kTint, bool kPremul>
SpanFn PickSource(Source source) {
  switch (source) {
    case Source::Row: return &UniformSpan<kMode, kTint, kPremul, Source::Row>;
    case Source::Free: return &UniformSpan<kMode, kTint, kPremul, Source::Free>;
    case Source::Constant: break;
  }
  return &FillSpan<kMode>;
}

template <SDL_BlendMode kMode, bool kPremul>
SpanFn PickMode(Paint& p) {
  if (p.colourVaries) {
    if (p.source == Source::Constant) return &VaryingSpan<kMode, kPremul, Source::Constant>;
    if (p.source == Source::Row) return &VaryingSpan<kMode, kPremul, Source::Row>;
    return &VaryingSpan<kMode, kPremul, Source::Free>;
  }
  if (p.source == Source::Constant) {
    p.constant = Shade<kMode, Tint::Colour, kPremul>(Load(p.texels), p.colour, p.factor);
    return &FillSpan<kMode>;
  }
  switch (p.tint) {
    case Tint::White: return PickSource<kMode, Tint::White, kPremul>(p.source);
    case Tint::Alpha: return PickSource<kMode, Tint::Alpha, kPremul>(p.source);
    case Tint::Colour: break;
  }
  return PickSource<kMode, Tint::Colour, kPremul>(p.source);
}

}  // namespace

void SetColour(Paint& paint, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  paint.colour[0] = r, paint.colour[1] = g, paint.colour[2] = b, paint.colour[3] = a;
  paint.factor[0] = static_cast<uint8_t>(Mul(r, a));
  paint.factor[1] = static_cast<uint8_t>(Mul(g, a));
  paint.factor[2] = static_cast<uint8_t>(Mul(b, a));
  paint.factor[3] = a;
  const bool white = (r & g & b) == 255;
  paint.tint = white && a == 255 ? Tint::White : white ? Tint::Alpha : Tint::Colour;
}

bool SetTexture(Paint& paint, const TexelView* texture) {
  static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
  if (!texture) {
    paint.texels = kWhite;
    paint.pitch = 0;
    paint.premultiplied = false;
    paint.source = Source::Constant;
    return true;
  }
  if (!texture->pixels || texture->width <= 0 || texture->height <= 0) return false;
  if (texture->pitch != 0 && texture->pitch < texture->width * 4) return false;
  paint.texels = texture->pixels;
  paint.pitch = texture->pitch;
  paint.premultiplied = texture->premultiplied;
  paint.uMin = paint.vMin = 0;
  paint.uMax = texture->pitch ? texture->width - 1 : 0;
  paint.vMax = texture->pitch ? texture->height - 1 : 0;
  paint.source = texture->pitch ? Source::Free : Source::Constant;
  return true;
}

bool UsableTarget(const SDL_Surface& target) {
  return target.format && target.format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(&target) && target.pixels &&
         target.w > 0 && target.h > 0 && target.pitch >= target.w * 4 && target.pitch % 4 == 0;
}

bool BlendSupported(SDL_BlendMode blend, bool premultiplied) {
  switch (blend) {
    case SDL_BLENDMODE_BLEND:
    case SDL_BLENDMODE_ADD: return true;
    case SDL_BLENDMODE_MOD:
    case SDL_BLENDMODE_NONE: return !premultiplied;
    default: return false;
  }
}

SpanFn ChooseSpan(Paint& p) {
  switch (p.blend) {
    case SDL_BLENDMODE_BLEND:
      return p.premultiplied ? PickMode<SDL_BLENDMODE_BLEND, true>(p) : PickMode<SDL_BLENDMODE_BLEND, false>(p);
    case SDL_BLENDMODE_ADD:
      return p.premultiplied ? PickMode<SDL_BLENDMODE_ADD, true>(p) : PickMode<SDL_BLENDMODE_ADD, false>(p);
    case SDL_BLENDMODE_MOD: return p.premultiplied ? nullptr : PickMode<SDL_BLENDMODE_MOD, false>(p);
    case SDL_BLENDMODE_NONE: return p.premultiplied ? nullptr : PickMode<SDL_BLENDMODE_NONE, false>(p);
    default: return nullptr;
  }
}

}  // namespace engine::spans
