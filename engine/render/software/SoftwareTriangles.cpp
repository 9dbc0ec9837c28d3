#include "engine/render/software/SoftwareTriangles.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/software/SoftwareSpans.h"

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
    const int64_t carry = r >= d;  // no branch: it would go either way row after row
    q += carry;
    r -= carry * d;
  }
};

struct Point {
  int64_t x, y;
};

// The edges of a convex polygon wound so that its inside is where every
// edge's cross product (b - a) x (p - a) is positive. A pixel centre on an
// edge belongs to the polygon only if the edge is a top or left one. Edges
// going up bound a row's first pixel, edges going down its last; level
// edges only bound the rows. A triangle or convex quad has at most three of
// one kind.
struct Edges {
  static constexpr int kSlots = 3;
  FloorStepper lower[kSlots], upper[kSlots];  // lower ones hold the negated first column
  int64_t rowFirst, rowLast;

  Edges(const Point* p, int n, int64_t first, int64_t last) : rowFirst(first), rowLast(last) {
    int lowers = 0, uppers = 0;
    const int64_t py = first * kOne + kHalf;
    for (int k = 0; k < n; ++k) {
      const Point a = p[k], b = p[(k + 1) % n];
      const int64_t dx = b.x - a.x, dy = b.y - a.y;
      const int64_t threshold = (dy == 0 && dx > 0) || dy < 0 ? 0 : 1;
      // cross = dx * (py - a.y) - dy * (px - a.x) = c - dy * px, px = 256 i + 128
      const int64_t c = dx * (py - a.y) + dy * a.x;
      if (dy < 0) {
        // c - dy * px >= t  <=>  i >= ceil((t - c + 128 dy) / (-256 dy))
        lower[lowers++].Init(c - threshold - kHalf * dy, -kOne * dy, dx * kOne);
      } else if (dy > 0) {
        // c - dy * px >= t  <=>  i <= floor((c - t - 128 dy) / (256 dy))
        upper[uppers++].Init(c - threshold - kHalf * dy, kOne * dy, dx * kOne);
      } else if (dx > 0) {
        // A top edge: rows whose centres are on or below it.
        rowFirst = std::max(rowFirst, -FloorDiv(-(a.y - kHalf), kOne));
      } else {
        // A bottom edge: rows whose centres are above it.
        rowLast = std::min(rowLast, FloorDiv(a.y - kHalf - 1, kOne));
      }
    }
    // Slots left over never bind.
    for (; lowers < kSlots; ++lowers) lower[lowers].Init(int64_t{1} << 40, 1, 0);
    for (; uppers < kSlots; ++uppers) upper[uppers].Init(int64_t{1} << 40, 1, 0);
    // Rows cut off at the top by a level edge start further down.
    for (int64_t r = first; r < rowFirst; ++r) Step();
  }
  int64_t First() const { return std::max({-lower[0].q, -lower[1].q, -lower[2].q}); }
  int64_t Last() const { return std::min({upper[0].q, upper[1].q, upper[2].q}); }
  void Step() {
    for (FloorStepper& e : lower) e.Step();
    for (FloorStepper& e : upper) e.Step();
  }
};

// A value known at the three corners, linear across the triangle.
struct Plane {
  double at0, dx, dy;
  double At(double x, double y, double x0, double y0) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

struct Corners {
  double x[4], y[4], area;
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

int64_t Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Draws a triangle (n = 3) or a convex quad (n = 4) whose texture
// coordinates and colours lie on one plane. False, having drawn nothing,
// for a quad that is not that: it is drawn as its two triangles instead.
bool DrawPolygon(const SDL_Vertex* const* in, int n, bool textured, Paint paint, const SDL_Rect& clip,
                 SDL_Surface& target) {
  Point p[4];
  const SDL_Vertex* corner[4];
  for (int k = 0; k < n; ++k) {
    corner[k] = in[k];
    p[k] = {spans::Round(static_cast<double>(in[k]->position.x) * kOne),
            spans::Round(static_cast<double>(in[k]->position.y) * kOne)};
  }
  int64_t area = 0;
  for (int k = 1; k + 1 < n; ++k) area += Cross(p[0], p[k], p[k + 1]);
  if (area == 0) return n == 3;
  if (area < 0) {
    std::reverse(p + 1, p + n);
    std::reverse(corner + 1, corner + n);
  }
  if (n == 4)
    for (int k = 0; k < 4; ++k)
      if (Cross(p[k], p[(k + 1) % 4], p[(k + 2) % 4]) <= 0) return false;

  int64_t yMin = p[0].y, yMax = p[0].y;
  for (int k = 1; k < n; ++k) yMin = std::min(yMin, p[k].y), yMax = std::max(yMax, p[k].y);
  const int64_t rowFirst = std::max<int64_t>(-FloorDiv(-(yMin - kHalf), kOne), clip.y);
  const int64_t rowLast = std::min<int64_t>(FloorDiv(yMax - kHalf, kOne), clip.y + clip.h - 1);

  if (rowFirst > rowLast) return true;

  Corners c;
  for (int k = 0; k < n; ++k) c.x[k] = static_cast<double>(p[k].x) / kOne, c.y[k] = static_cast<double>(p[k].y) / kOne;
  c.area = (c.x[1] - c.x[0]) * (c.y[2] - c.y[0]) - (c.y[1] - c.y[0]) * (c.x[2] - c.x[0]);
  // A quad's fourth corner must lie on the plane of the first three (so
  // drawing it whole looks as its two triangles would), to well within a
  // texel and a colour level.
  auto fits = [&](const Plane& plane, double value, double within) {
    return n == 3 || std::fabs(plane.At(c.x[3], c.y[3], c.x[0], c.y[0]) - value) <= within;
  };

  Plane u{}, v{}, colour[4]{};
  if (textured && paint.source != spans::Source::Constant) {
    const double w = paint.uMax + 1, h = paint.vMax + 1;
    u = c.Of(corner[0]->tex_coord.x * w, corner[1]->tex_coord.x * w, corner[2]->tex_coord.x * w);
    v = c.Of(corner[0]->tex_coord.y * h, corner[1]->tex_coord.y * h, corner[2]->tex_coord.y * h);
    if (!fits(u, corner[n - 1]->tex_coord.x * w, 1.0 / 64) || !fits(v, corner[n - 1]->tex_coord.y * h, 1.0 / 64))
      return false;
    paint.du = spans::ToFixed(u.dx);
    paint.dv = spans::ToFixed(v.dx);
    if (paint.dv == 0) paint.source = spans::Source::Row;
  }
  const SDL_Color& c0 = corner[0]->color;
  paint.colourVaries = false;
  for (int k = 1; k < n; ++k) paint.colourVaries = paint.colourVaries || !SameColour(c0, corner[k]->color);
  if (paint.colourVaries) {
    for (int k = 0; k < 4; ++k) {
      auto of = [k](const SDL_Color& col) {
        const uint8_t bytes[4] = {col.r, col.g, col.b, col.a};
        return static_cast<double>(bytes[k]);
      };
      colour[k] = c.Of(of(corner[0]->color), of(corner[1]->color), of(corner[2]->color));
      if (!fits(colour[k], of(corner[n - 1]->color), 0.25)) return false;
      paint.dc[k] = spans::ToFixed(colour[k].dx);
    }
  } else {
    spans::SetColour(paint, c0.r, c0.g, c0.b, c0.a);
  }
  const SpanFn span = spans::ChooseSpan(paint);
  if (!span) return true;

  Edges edges(p, n, rowFirst, rowLast);
  auto* base = static_cast<uint8_t*>(target.pixels);
  for (int64_t row = edges.rowFirst; row <= edges.rowLast; ++row) {
    const int64_t unclipped = edges.First();
    const int64_t first = std::max<int64_t>(unclipped, clip.x);
    const int64_t last = std::min<int64_t>(edges.Last(), clip.x + clip.w - 1);
    if (first <= last) {
      // Values come from the row and the span's own first pixel alone, then
      // step in whole pixels to the clip: a triangle drawn in pieces gives
      // exactly the pixels it gives whole.
      const auto x = static_cast<double>(unclipped);
      const int64_t skip = first - unclipped;
      const double yc = static_cast<double>(row) + 0.5;
      SpanStart at;
      if (paint.source != spans::Source::Constant) {
        at.u = spans::ToFixed(u.At(0.5, yc, c.x[0], c.y[0]) + u.dx * x) + paint.du * skip;
        at.v = spans::ToFixed(v.At(0.5, yc, c.x[0], c.y[0]) + v.dx * x) + paint.dv * skip;
      }
      if (paint.colourVaries)
        for (int k = 0; k < 4; ++k)
          at.c[k] = spans::ToFixed(colour[k].At(0.5, yc, c.x[0], c.y[0]) + colour[k].dx * x) + paint.dc[k] * skip;
      auto* line = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(row) * target.pitch);
      span(line + first, static_cast<int>(last - first + 1), at, paint);
    }
    edges.Step();
  }
  return true;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && SameColour(a.color, b.color) &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// Two triangles sharing an edge (as a quad's two halves do) as the corners
// of one quad in order around it; false when they share no edge.
bool QuadOf(const SDL_Vertex* const* t1, const SDL_Vertex* const* t2, const SDL_Vertex** quad) {
  for (int e = 0; e < 3; ++e) {
    const SDL_Vertex& a = *t1[e];
    const SDL_Vertex& b = *t1[(e + 1) % 3];
    for (int k = 0; k < 3; ++k) {
      // The other triangle's own corner goes between a and b, whichever
      // way round it runs the shared edge.
      const SDL_Vertex& x = *t2[k];
      const SDL_Vertex& y = *t2[(k + 1) % 3];
      if (!((SameVertex(x, a) && SameVertex(y, b)) || (SameVertex(x, b) && SameVertex(y, a)))) continue;
      quad[0] = t1[e];
      quad[1] = t2[(k + 2) % 3];
      quad[2] = t1[(e + 1) % 3];
      quad[3] = t1[(e + 2) % 3];
      return true;
    }
  }
  return false;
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
  // Consecutive triangles making a convex quad are drawn as one: a row is
  // then one run of pixels instead of two.
  auto corner = [&](int i) { return &vertices[indices ? indices[i] : i]; };
  for (int i = 0; i < count;) {
    const SDL_Vertex* first[3] = {corner(i), corner(i + 1), corner(i + 2)};
    if (i + 6 <= count) {
      const SDL_Vertex* second[3] = {corner(i + 3), corner(i + 4), corner(i + 5)};
      const SDL_Vertex* quad[4];
      if (QuadOf(first, second, quad) && DrawPolygon(quad, 4, textured, paint, area, target)) {
        i += 6;
        continue;
      }
    }
    DrawPolygon(first, 3, textured, paint, area, target);
    i += 3;
  }
  return true;
}

}  // namespace engine
