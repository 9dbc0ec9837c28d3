#include "engine/render/SoftwareTriangles.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/SoftwareSpans.h"

namespace engine {

namespace {

using spans::Paint;
using spans::SpanFn;
using spans::SpanStart;

// Vertex positions are snapped to 1/256 pixel; edge tests on the snapped
// integers are exact, which is what keeps shared edges seamless.
constexpr int kSubBits = 8;
constexpr int64_t kOne = int64_t{1} << kSubBits;
constexpr int64_t kHalf = kOne / 2;
constexpr float kMaxCoordinate = 1 << 20;  // pixels; keeps edge products inside 64 bits
constexpr double kMaxTexel = 1 << 30;

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
  int64_t q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

// floor(N / D) for a numerator that grows by the same amount every row,
// kept exactly with a remainder instead of dividing again.
struct FloorStepper {
  int64_t q = 0, r = 0, d = 1, qs = 0, rs = 0;
  void Init(int64_t n, int64_t divisor, int64_t step) {
    d = divisor;
    q = FloorDiv(n, d);
    r = n - q * d;
    qs = FloorDiv(step, d);
    rs = step - qs * d;
  }
  void Step() {
    q += qs;
    r += rs;
    if (r >= d) ++q, r -= d;
  }
};

struct Point {
  int64_t x, y;
};

// One edge a -> b of a triangle wound so that its inside is where every
// edge's cross product (b - a) x (p - a) is positive. A pixel centre on the
// edge belongs to the triangle only if the edge is a top or left one.
struct Edge {
  enum class Kind { Lower, Upper, Flat } kind;
  FloorStepper bound;    // first (Lower, negated) or last (Upper) pixel column inside
  int64_t flat = 0;      // Flat: the cross product along this row
  int64_t flatStep = 0;  // and its change per row
  int64_t threshold = 0;

  Edge(Point a, Point b, int row) {
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    const bool topLeft = (dy == 0 && dx > 0) || dy < 0;
    threshold = topLeft ? 0 : 1;
    const int64_t py = row * kOne + kHalf;
    // cross = dx * (py - a.y) - dy * (px - a.x) = k - dy * px
    const int64_t k = dx * (py - a.y) + dy * a.x;
    if (dy == 0) {
      kind = Kind::Flat;
      flat = dx * (py - a.y);
      flatStep = dx * kOne;
    } else if (dy < 0) {
      // k - dy * (256 i + 128) >= t  <=>  i >= ceil((t - k + 128 dy) / (-256 dy))
      kind = Kind::Lower;
      bound.Init(k - threshold + kHalf * (-dy), kOne * (-dy), dx * kOne);
    } else {
      // k - dy * (256 i + 128) >= t  <=>  i <= floor((k - t - 128 dy) / (256 dy))
      kind = Kind::Upper;
      bound.Init(k - threshold - kHalf * dy, kOne * dy, dx * kOne);
    }
  }
  void Step() {
    if (kind == Kind::Flat) {
      flat += flatStep;
    } else {
      bound.Step();
    }
  }
};

// A value known at the three corners, linear across the triangle.
struct Plane {
  double at0, dx, dy;
  double At(double x, double y, double x0, double y0) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

struct Corners {
  double x[3], y[3], area;
  Plane Of(double q0, double q1, double q2) const {
    const double e1x = x[1] - x[0], e1y = y[1] - y[0], e2x = x[2] - x[0], e2y = y[2] - y[0];
    const double d1 = q1 - q0, d2 = q2 - q0;
    return {q0, (d1 * e2y - d2 * e1y) / area, (d2 * e1x - d1 * e2x) / area};
  }
};

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool Usable(const SDL_Vertex& v, bool textured, const Paint& paint) {
  const SDL_FPoint& p = v.position;
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > kMaxCoordinate || std::fabs(p.y) > kMaxCoordinate)
    return false;
  if (!textured) return true;
  const double u = static_cast<double>(v.tex_coord.x) * (paint.uMax + 1);
  const double t = static_cast<double>(v.tex_coord.y) * (paint.vMax + 1);
  return std::isfinite(u) && std::isfinite(t) && std::fabs(u) <= kMaxTexel && std::fabs(t) <= kMaxTexel;
}

void DrawTriangle(const SDL_Vertex* corner[3], bool textured, Paint paint, const SDL_Rect& clip, SDL_Surface& target) {
  Point p[3];
  for (int k = 0; k < 3; ++k)
    p[k] = {std::llround(static_cast<double>(corner[k]->position.x) * kOne),
            std::llround(static_cast<double>(corner[k]->position.y) * kOne)};
  const int64_t area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
  if (area == 0) return;
  if (area < 0) {
    std::swap(p[1], p[2]);
    std::swap(corner[1], corner[2]);
  }

  const int64_t yMin = std::min({p[0].y, p[1].y, p[2].y}), yMax = std::max({p[0].y, p[1].y, p[2].y});
  const int64_t rowFirst = std::max<int64_t>(-FloorDiv(-(yMin - kHalf), kOne), clip.y);
  const int64_t rowLast = std::min<int64_t>(FloorDiv(yMax - kHalf, kOne), clip.y + clip.h - 1);
  if (rowFirst > rowLast) return;
  const int row0 = static_cast<int>(rowFirst), row1 = static_cast<int>(rowLast);

  Corners c;
  for (int k = 0; k < 3; ++k) c.x[k] = static_cast<double>(p[k].x) / kOne, c.y[k] = static_cast<double>(p[k].y) / kOne;
  c.area = (c.x[1] - c.x[0]) * (c.y[2] - c.y[0]) - (c.y[1] - c.y[0]) * (c.x[2] - c.x[0]);

  Plane u{}, v{}, colour[4]{};
  if (textured && paint.source != spans::Source::Constant) {
    const double w = paint.uMax + 1, h = paint.vMax + 1;
    u = c.Of(corner[0]->tex_coord.x * w, corner[1]->tex_coord.x * w, corner[2]->tex_coord.x * w);
    v = c.Of(corner[0]->tex_coord.y * h, corner[1]->tex_coord.y * h, corner[2]->tex_coord.y * h);
    paint.du = spans::ToFixed(u.dx);
    paint.dv = spans::ToFixed(v.dx);
    if (paint.dv == 0) paint.source = spans::Source::Row;
  }
  const SDL_Color& c0 = corner[0]->color;
  paint.colourVaries = !SameColour(c0, corner[1]->color) || !SameColour(c0, corner[2]->color);
  if (paint.colourVaries) {
    auto channel = [&](int k) {
      auto of = [k](const SDL_Color& col) {
        const uint8_t bytes[4] = {col.r, col.g, col.b, col.a};
        return static_cast<double>(bytes[k]);
      };
      return c.Of(of(corner[0]->color), of(corner[1]->color), of(corner[2]->color));
    };
    for (int k = 0; k < 4; ++k) {
      colour[k] = channel(k);
      paint.dc[k] = spans::ToFixed(colour[k].dx);
    }
  } else {
    spans::SetColour(paint, c0.r, c0.g, c0.b, c0.a);
  }
  const SpanFn span = spans::ChooseSpan(paint);
  if (!span) return;

  Edge edges[3] = {Edge(p[1], p[2], row0), Edge(p[2], p[0], row0), Edge(p[0], p[1], row0)};
  auto* base = static_cast<uint8_t*>(target.pixels);
  for (int row = row0; row <= row1; ++row) {
    int64_t first = clip.x, last = clip.x + clip.w - 1;
    bool inside = true;
    for (Edge& e : edges) {
      switch (e.kind) {
        case Edge::Kind::Lower: first = std::max(first, -e.bound.q); break;
        case Edge::Kind::Upper: last = std::min(last, e.bound.q); break;
        case Edge::Kind::Flat: inside = inside && e.flat >= e.threshold; break;
      }
      e.Step();
    }
    if (!inside || first > last) continue;
    const double px = static_cast<double>(first) + 0.5, py = row + 0.5;
    SpanStart at;
    if (paint.source != spans::Source::Constant) {
      at.u = spans::ToFixed(u.At(px, py, c.x[0], c.y[0]));
      at.v = spans::ToFixed(v.At(px, py, c.x[0], c.y[0]));
    }
    if (paint.colourVaries)
      for (int k = 0; k < 4; ++k) at.c[k] = spans::ToFixed(colour[k].At(px, py, c.x[0], c.y[0]));
    auto* line = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(row) * target.pitch);
    span(line + first, static_cast<int>(last - first + 1), at, paint);
  }
}

}  // namespace

bool RasterizeTriangles(const TexelView* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount, SDL_BlendMode blend, const SDL_Rect& clip, SDL_Surface& target) {
  if (!spans::UsableTarget(target) || vertexCount < 0 || (vertexCount > 0 && !vertices)) return false;
  Paint paint;
  paint.blend = blend;
  if (!spans::SetTexture(paint, texture) || !spans::BlendSupported(blend, paint.premultiplied)) return false;
  const int count = indices ? indexCount : vertexCount;
  if (count < 0 || count % 3 != 0) return false;
  const bool textured = texture != nullptr;
  for (int i = 0; i < count; ++i) {
    const int k = indices ? indices[i] : i;
    if (k < 0 || k >= vertexCount || !Usable(vertices[k], textured, paint)) return false;
  }

  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&clip, &bounds, &area)) return true;
  for (int i = 0; i < count; i += 3) {
    const SDL_Vertex* corner[3];
    for (int k = 0; k < 3; ++k) corner[k] = &vertices[indices ? indices[i + k] : i + k];
    DrawTriangle(corner, textured, paint, area, target);
  }
  return true;
}

}  // namespace engine
