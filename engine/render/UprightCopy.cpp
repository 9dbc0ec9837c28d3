/*
 * Tests whether four vertices describe an unrotated rectangle that a plain copy could draw, and
 * works out that copy's source, target, tint and flip. The checks come first and leave `out`
 * untouched when they fail. After them the corners are ordered so that the target's size is
 * positive, and a reversal left in the texture coordinates becomes a flip.
 */
#include "engine/render/UprightCopy.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Near(float x, float y) { return std::fabs(x - y) < 1e-3f; }
}  // namespace

bool AsUprightCopy(const SDL_Vertex (&c)[4], int tw, int th, UprightCopy& out) {
  for (int i = 1; i < 4; ++i)
    if (!SameColor(c[0].color, c[i].color)) return false;
  // Either edge 0-1 is horizontal (and 1-2 vertical) or the other way round.
  const bool horizontalFirst = Near(c[0].position.y, c[1].position.y) && Near(c[1].position.x, c[2].position.x) &&
                               Near(c[2].position.y, c[3].position.y) && Near(c[3].position.x, c[0].position.x);
  const bool verticalFirst = Near(c[0].position.x, c[1].position.x) && Near(c[1].position.y, c[2].position.y) &&
                             Near(c[2].position.x, c[3].position.x) && Near(c[3].position.y, c[0].position.y);
  if (!horizontalFirst && !verticalFirst) return false;
  // Texture coordinates must follow the same edges.
  const bool uvOk = horizontalFirst
                        ? Near(c[0].tex_coord.y, c[1].tex_coord.y) && Near(c[1].tex_coord.x, c[2].tex_coord.x)
                        : Near(c[0].tex_coord.x, c[1].tex_coord.x) && Near(c[1].tex_coord.y, c[2].tex_coord.y);
  if (!uvOk) return false;
  out = {};
  // Corner 0 and its opposite corner 2 span the rectangle.
  float x0 = c[0].position.x, y0 = c[0].position.y, x1 = c[2].position.x, y1 = c[2].position.y;
  float u0 = c[0].tex_coord.x, v0 = c[0].tex_coord.y, u1 = c[2].tex_coord.x, v1 = c[2].tex_coord.y;
  // This still counts as a copy, so the result is true, but the rectangles keep their defaults.
  if (Near(x0, x1) || Near(y0, y1) || c[0].color.a == 0) {
    out.empty = true;
    return true;
  }
  // Texture coordinates move with their corners. With x from 30 to 10 and u from 0 to 1, the swap
  // gives x 10 to 30 and u 1 to 0, which the next test turns into a horizontal flip.
  if (x1 < x0) std::swap(x0, x1), std::swap(u0, u1);
  if (y1 < y0) std::swap(y0, y1), std::swap(v0, v1);
  if (u1 < u0) {
    std::swap(u0, u1);
    out.flip |= SDL_FLIP_HORIZONTAL;
  }
  if (v1 < v0) {
    std::swap(v0, v1);
    out.flip |= SDL_FLIP_VERTICAL;
  }
  out.tint = c[0].color;
  out.to = {x0, y0, x1 - x0, y1 - y0};
  out.source = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
  // Both edges are rounded rather than the width, so adjoining parts meet on the same texel. With
  // tw 64, u from 0.25 to 0.5 gives x 16 and w 32 - 16 = 16.
  out.source.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - out.source.x);
  out.source.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - out.source.y);
  return true;
}

}  // namespace engine
