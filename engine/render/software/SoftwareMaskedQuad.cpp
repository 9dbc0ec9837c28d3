/*
 * Draws a sprite through masks in two scratch surfaces, one gathering how much of the sprite shows
 * at each pixel and one holding the sprite itself, then blends their product into the output. When
 * the sprite shows outside the masks, the parts clear of their box skip this and are rasterised
 * straight onto the output. The scratch surfaces are static and shared by all calls, so two calls
 * must not run at once.
 */
#include "engine/render/software/SoftwareMaskedQuad.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/assets/Pictures.h"
#include "engine/render/software/ByteProducts.h"
#include "engine/render/software/SoftwareTriangles.h"

namespace engine {

namespace {

using bytes::Mul;

// A scratch surface of at least w x h, kept between drawings.
SDL_Surface* ScratchOf(SurfacePtr& kept, int w, int h) {
  // Replaced when either side is too small: a kept 100 x 20 asked for 50 x 30 becomes 50 x 30. Old
  // pixels remain otherwise, so callers fill the part they use. Null when SDL cannot make it.
  if (!kept || kept->w < w || kept->h < h) {
    kept.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  }
  return kept.get();
}

void FillBytes(SDL_Surface& s, int w, int h, uint8_t value) {
  for (int y = 0; y < h; ++y)
    std::memset(static_cast<uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch, value,
                static_cast<size_t>(w) * 4);
}

// Shifts the corners so that the region's top left becomes (0, 0) of the scratch surface; colours
// and texture coordinates stay.
void Moved(const SDL_Vertex (&in)[4], int dx, int dy, SDL_Vertex (&out)[4]) {
  for (int i = 0; i < 4; ++i) {
    out[i] = in[i];
    out[i].position.x -= static_cast<float>(dx);
    out[i].position.y -= static_cast<float>(dy);
  }
}

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

bool DrawMaskedQuad(const TexelView& sprite, const SDL_Vertex (&quad)[4], const std::vector<MaskCover>& masks,
                    bool inside, const SDL_Rect& area, SDL_Surface& output) {
  if (output.format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(&output)) return false;
  SDL_Rect region;
  const SDL_Rect whole{0, 0, output.w, output.h};
  if (!SDL_IntersectRect(&area, &whole, &region)) return true;
  if (!inside) {
    // Away from every mask the sprite simply shows: drawn straight, around
    // the masks' box; only the box needs the coverage passes. The split
    // depends on the masks alone, so pieces still give the whole.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const MaskCover& m : masks)
      for (const SDL_Vertex& c : m.corners) {
        x0 = std::min(x0, c.position.x), y0 = std::min(y0, c.position.y);
        x1 = std::max(x1, c.position.x), y1 = std::max(y1, c.position.y);
      }
    // A pixel of margin on each side takes in soft edges: corners from x 10.2 to 20.5 give a box
    // from 9 to 22, 13 wide.
    SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
    box.w = static_cast<int>(std::ceil(x1)) + 1 - box.x;
    box.h = static_cast<int>(std::ceil(y1)) + 1 - box.y;
    SDL_Rect masked{0, 0, 0, 0};
    // With no mask in reach the box is empty at the region's top left, so the second strip below
    // becomes the whole region.
    if (masks.empty() || !SDL_IntersectRect(&box, &region, &masked)) masked = {region.x, region.y, 0, 0};
    // Strips above and below at full width, then left and right at the box's height only. They
    // must not overlap, since a see-through sprite blended twice would show darker or denser
    // there.
    const SDL_Rect plain[4] = {{region.x, region.y, region.w, masked.y - region.y},
                               {region.x, masked.y + masked.h, region.w, region.y + region.h - masked.y - masked.h},
                               {region.x, masked.y, masked.x - region.x, masked.h},
                               {masked.x + masked.w, masked.y, region.x + region.w - masked.x - masked.w, masked.h}};
    for (const SDL_Rect& r : plain)
      if (r.w > 0 && r.h > 0 && !RasterizeTriangles(&sprite, quad, 4, kQuad, 6, SDL_BLENDMODE_BLEND, r, output))
        return false;
    if (masked.w <= 0 || masked.h <= 0) return true;
    region = masked;
  }
  static SurfacePtr coverKept, spriteKept;
  SDL_Surface* cover = ScratchOf(coverKept, region.w, region.h);
  SDL_Surface* picture = ScratchOf(spriteKept, region.w, region.h);
  if (!cover || !picture) return false;
  const SDL_Rect local{0, 0, region.w, region.h};

  // K: white masks over black inside, black masks over white outside.
  FillBytes(*cover, region.w, region.h, inside ? 0 : 255);
  // Blending makes masks add up: two white mask pictures at half alpha leave about 3/4 white
  // inside, or 1/4 outside.
  const Uint8 ink = inside ? 255 : 0;
  for (const MaskCover& m : masks) {
    SDL_Vertex v[4];
    Moved(m.corners, region.x, region.y, v);
    // The corners' own colours are replaced, so a caller's tint on a mask has no effect.
    for (SDL_Vertex& c : v) c.color = {ink, ink, ink, 255};
    if (!RasterizeTriangles(&m.texels, v, 4, kQuad, 6, SDL_BLENDMODE_BLEND, local, *cover)) return false;
  }
  // The sprite over clear: its colour times its alpha, and the alpha.
  FillBytes(*picture, region.w, region.h, 0);
  SDL_Vertex s[4];
  Moved(quad, region.x, region.y, s);
  if (!RasterizeTriangles(&sprite, s, 4, kQuad, 6, SDL_BLENDMODE_BLEND, local, *picture)) return false;

  for (int y = 0; y < region.h; ++y) {
    const auto* k = static_cast<const uint8_t*>(cover->pixels) + static_cast<ptrdiff_t>(y) * cover->pitch;
    const auto* p = static_cast<const uint8_t*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch;
    auto* d = static_cast<uint8_t*>(output.pixels) + static_cast<ptrdiff_t>(region.y + y) * output.pitch +
              static_cast<ptrdiff_t>(region.x) * 4;
    for (int x = 0; x < region.w; ++x, k += 4, p += 4, d += 4) {
      // The ink and the fill are grey, so one colour byte is enough to read the coverage.
      const uint32_t shown = k[0];
      const uint32_t a = Mul(p[3], shown);
      if (a == 0) continue;
      const uint32_t keep = 255 - a;
      // The sprite's colour already holds its own alpha, so it is scaled by the coverage alone.
      // Alpha 200 at coverage 128 gives about 100, keeping 155/255 of the output. The cap stops
      // rounding from wrapping past 255, and the output's alpha byte is left as it was.
      for (int c = 0; c < 3; ++c)
        d[c] = static_cast<uint8_t>(std::min<uint32_t>(255, Mul(d[c], keep) + Mul(p[c], shown)));
    }
  }
  return true;
}

}  // namespace engine
