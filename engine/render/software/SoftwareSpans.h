#pragma once
// The inner loops shared by the software triangle rasteriser and the scaled
// copy: one horizontal run of target pixels ("span"), its texels stepped in
// 16.16 fixed point, mixed into the target by one blend mode. Pixels are
// RGBA32 (R, G, B, A in memory), handled as little-endian 32-bit words.
#include <SDL_blendmode.h>

#include <bit>
#include <cstdint>

#include "engine/render/software/TexelView.h"

struct SDL_Surface;

namespace engine::spans {

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

// How the draw's colour changes a texel, from cheapest to dearest.
enum class Tint : uint8_t { White, Alpha, Colour };
// Where texels come from: one texel for every pixel, one texture row per
// span (the mapping is upright), or anywhere.
enum class Source : uint8_t { Constant, Row, Free };

// What stays the same over a whole triangle or copy.
struct Paint {
  const uint8_t* texels = nullptr;             // RGBA bytes; the first is texel (0, 0)
  intptr_t pitch = 0;                          // bytes between texture rows
  int uMin = 0, uMax = 0, vMin = 0, vMax = 0;  // texels that may be read, inclusive
  bool premultiplied = false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Tint tint = Tint::White;
  Source source = Source::Free;
  bool colourVaries = false;
  uint8_t colour[4] = {255, 255, 255, 255};  // the draw's colour when it does not vary
  uint8_t factor[4] = {255, 255, 255, 255};  // the same, premultiplied
  int64_t du = 0, dv = 0;                    // texel steps per pixel, 16.16
  int64_t dc[4] = {0, 0, 0, 0};              // colour steps per pixel, 16.16
  uint32_t constant = 0;                     // Source::Constant, uniform colour: the shaded source
};

// Where one span starts: its first pixel's texel position and colour (16.16).
struct SpanStart {
  int64_t u = 0, v = 0;
  int64_t c[4] = {0, 0, 0, 0};
};

using SpanFn = void (*)(uint32_t* dst, int n, const SpanStart& at, const Paint& paint);

// Fills in `paint.constant` when the source is one colour; null for a blend
// mode this cannot mix (premultiplied texels only blend or add).
SpanFn ChooseSpan(Paint& paint);

// The draw's colour, sorted by cost, with its premultiplied form.
void SetColour(Paint& paint, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// Takes the texture's texels (null: one white texel, for untextured drawing),
// readable over the whole texture. False when the view cannot be read.
bool SetTexture(Paint& paint, const TexelView* texture);

// What both drawing functions can mix into: an unlocked RGBA32 surface.
bool UsableTarget(const SDL_Surface& target);
bool BlendSupported(SDL_BlendMode blend, bool premultiplied);

// The nearest integer (halves up), without a library call: v within +-2^62.
inline int64_t Round(double v) {
  const double h = v + 0.5;
  const auto i = static_cast<int64_t>(h);
  return i - (static_cast<double>(i) > h);
}

// 16.16 fixed point of a finite value, held within +-2^30 so later steps
// cannot overflow.
inline int64_t ToFixed(double v) {
  constexpr double kLimit = 1073741824.0 * 65536.0;
  double f = v * 65536.0;
  f = f > kLimit ? kLimit : f;
  f = f < -kLimit ? -kLimit : f;
  return Round(f);
}

}  // namespace engine::spans
