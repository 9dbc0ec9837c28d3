#include "engine/render/software/SoftwareScaledCopy.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/software/SoftwareSpans.h"

namespace engine {

namespace {

constexpr double kMaxCoordinate = 1 << 20;

bool Finite(const SDL_FRect& r) {
  for (float v : {r.x, r.y, r.w, r.h})
    if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate) return false;
  return true;
}

// The pixels [first, last) whose centres lie in [from, from + size).
void Covered(double from, double size, int lo, int hi, int& first, int& last) {
  first = std::max(lo, static_cast<int>(std::ceil(from - 0.5)));
  last = std::min(hi, static_cast<int>(std::ceil(from + size - 0.5)));
}

}  // namespace

bool CopyScaled(const TexelView& texture, const SDL_Rect& source, const SDL_FRect& to, SDL_Color tint, bool flipX,
                bool flipY, SDL_BlendMode blend, const SDL_Rect& clip, SDL_Surface& target) {
  if (!spans::UsableTarget(target) || !Finite(to)) return false;
  spans::Paint paint;
  paint.blend = blend;
  if (!spans::SetTexture(paint, &texture) || !spans::BlendSupported(blend, paint.premultiplied)) return false;
  if (source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 || source.x + source.w > texture.width ||
      source.y + source.h > texture.height)
    return false;
  if (to.w <= 0 || to.h <= 0) return true;

  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&clip, &bounds, &area)) return true;
  int x0, x1, y0, y1;
  Covered(to.x, to.w, area.x, area.x + area.w, x0, x1);
  Covered(to.y, to.h, area.y, area.y + area.h, y0, y1);
  if (x0 >= x1 || y0 >= y1) return true;

  if (texture.pitch != 0) {
    paint.uMin = source.x, paint.uMax = source.x + source.w - 1;
    paint.vMin = source.y, paint.vMax = source.y + source.h - 1;
    paint.source = spans::Source::Row;
  }
  spans::SetColour(paint, tint.r, tint.g, tint.b, tint.a);
  const spans::SpanFn span = spans::ChooseSpan(paint);
  if (!span) return false;

  // Texel positions under pixel centres; a mirrored copy reads its source
  // from the far side back (as SDL does, and as triangles with swapped
  // texture coordinates do).
  const double sx = source.w / static_cast<double>(to.w), sy = source.h / static_cast<double>(to.h);
  // Stepped from the copy's own first column, whatever the clip, so a copy
  // drawn in pieces gives exactly the pixels it gives whole.
  const int xFirst = static_cast<int>(std::ceil(to.x - 0.5));
  const double along = (xFirst + 0.5 - to.x) * sx;
  spans::SpanStart at;
  paint.du = spans::ToFixed(flipX ? -sx : sx);
  at.u = spans::ToFixed(flipX ? source.x + source.w - along : source.x + along) + paint.du * (x0 - xFirst);
  auto* base = static_cast<uint8_t*>(target.pixels);
  for (int y = y0; y < y1; ++y) {
    const double down = (y + 0.5 - to.y) * sy;
    at.v = spans::ToFixed(flipY ? source.y + source.h - down : source.y + down);
    auto* line = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * target.pitch);
    span(line + x0, x1 - x0, at, paint);
  }
  return true;
}

}  // namespace engine
