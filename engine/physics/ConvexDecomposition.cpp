/*
 * Cuts a polygon outline into convex counter-clockwise pieces, and tests points against a polygon.
 * SplitIntoConvex cleans the outline, fixes its winding, clips it into triangles and then joins
 * neighbours for as long as a union is allowed. Pieces hold indices into the one cleaned point
 * list, so a shared edge is found by equal numbers rather than by comparing coordinates. The
 * winding must be settled before clipping, because the ear and convexity tests take a positive
 * cross product as a convex corner.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::physics {
namespace {

// Twice the signed area of the triangle, positive when o, a, b turn left: (0,0), (1,0), (0,1)
// gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vector2 u = p[i], v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

// Drops repeated points and points on a straight line between their neighbours.
std::vector<Vector2> Clean(const std::vector<Vector2>& in, float eps) {
  std::vector<Vector2> p;
  for (Vector2 v : in) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
    if (p.empty() || (v - p.back()).SqrLength() > eps * eps) p.push_back(v);
  }
  while (p.size() > 1 && (p.front() - p.back()).SqrLength() <= eps * eps) p.pop_back();
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const Vector2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      const float len = std::max((c - a).Length(), eps);
      // Cross divided by the length of a-c is the distance of b from that line. The floor on len
      // avoids dividing by zero when a and c coincide.
      if (std::fabs(Cross(a, b, c)) / len <= eps) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        // Removing a point gives its neighbours new neighbours, so another full pass is needed.
        changed = true;
      }
    }
  }
  return p;
}

// Points on the border count as inside, so a corner that just touches a candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Needs at least three points. Each clip removes one corner, so n points give n - 2 triangles: six
// points give four.
std::vector<std::vector<int>> Triangulate(const std::vector<Vector2>& p) {
  std::vector<int> ring(p.size());
  std::iota(ring.begin(), ring.end(), 0);
  std::vector<std::vector<int>> tris;
  while (ring.size() > 3) {
    const size_t m = ring.size();
    size_t ear = m;
    float bestCross = -1;
    size_t fallback = 0;
    for (size_t i = 0; i < m; ++i) {
      const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
      const float cr = Cross(p[ia], p[ib], p[ic]);
      if (cr > bestCross) {
        bestCross = cr;
        fallback = i;
      }
      if (cr <= 0) continue;
      bool empty = true;
      for (int j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        // A point at the same place as a corner, as where an outline touches itself, must not
        // block the ear.
        if (p[j] == p[ia] || p[j] == p[ib] || p[j] == p[ic]) continue;
        if (InTriangle(p[j], p[ia], p[ib], p[ic])) {
          empty = false;
          break;
        }
      }
      if (empty) {
        ear = i;
        break;
      }
    }
    // A self-crossing outline may have no clean ear: clip the most convex corner.
    if (ear == m) ear = fallback;
    tris.push_back({ring[(ear + m - 1) % m], ring[ear], ring[(ear + 1) % m]});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  tris.push_back(ring);
  return tris;
}

bool IsConvex(const std::vector<int>& poly, const std::vector<Vector2>& p, float eps) {
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[poly[(i + n - 1) % n]], p[poly[i]], p[poly[(i + 1) % n]]) < -eps) return false;
  return true;
}

// Unites two pieces along a shared edge, or returns empty when they share none.
std::vector<int> Unite(const std::vector<int>& a, const std::vector<int>& b) {
  const size_t na = a.size(), nb = b.size();
  for (size_t i = 0; i < na; ++i) {
    const int from = a[i], to = a[(i + 1) % na];
    for (size_t j = 0; j < nb; ++j) {
      // Both pieces run counter-clockwise, so they pass a shared edge in opposite directions.
      // {0,1,2} and {0,2,3} share 2-0 and give {0,1,2,3}.
      if (b[j] != to || b[(j + 1) % nb] != from) continue;
      std::vector<int> out;
      for (size_t k = 0; k < na; ++k) out.push_back(a[(i + 1 + k) % na]);  // to ... from
      for (size_t k = 2; k < nb; ++k) out.push_back(b[(j + k) % nb]);      // after from, up to before to
      return out;
    }
  }
  return {};
}

// Removes corners that lie on a straight line (they only cost vertex slots).
std::vector<int> DropStraightCorners(std::vector<int> poly, const std::vector<Vector2>& p, float eps) {
  for (size_t i = 0; i < poly.size() && poly.size() > 3;) {
    const size_t n = poly.size();
    if (std::fabs(Cross(p[poly[(i + n - 1) % n]], p[poly[i]], p[poly[(i + 1) % n]])) <= eps)
      poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  return poly;
}

}  // namespace

std::vector<std::vector<Vector2>> SplitIntoConvex(const std::vector<Vector2>& outline, int maxVertices) {
  maxVertices = std::max(3, maxVertices);
  float extent = 0;
  for (Vector2 v : outline)
    if (std::isfinite(v.x) && std::isfinite(v.y)) extent = std::max({extent, std::fabs(v.x), std::fabs(v.y)});
  // The tolerance grows with the coordinates, as float rounding does: an extent of 100 gives
  // 0.0001.
  const float eps = std::max(1e-6f, extent * 1e-6f);
  std::vector<Vector2> p = Clean(outline, eps);
  if (p.size() < 3) return {};
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());

  std::vector<std::vector<int>> pieces = Triangulate(p);
  const float crossEps = eps * eps * 4;
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i)
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        std::vector<int> u = Unite(pieces[i], pieces[j]);
        if (u.empty() || !IsConvex(u, p, crossEps)) continue;
        // Done before the limit is checked, so straight corners do not count against maxVertices.
        u = DropStraightCorners(std::move(u), p, crossEps);
        if (static_cast<int>(u.size()) > maxVertices) continue;
        pieces[i] = std::move(u);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        // Erasing shifts the indices and the larger piece may now fit others, so the search starts
        // again.
        merged = true;
      }
  }

  std::vector<std::vector<Vector2>> out;
  for (const auto& piece : pieces) {
    std::vector<Vector2> poly;
    for (int i : piece) poly.push_back(p[static_cast<size_t>(i)]);
    // Slivers with almost no area are left out.
    if (SignedArea(poly) > eps * eps) out.push_back(std::move(poly));
  }
  return out;
}

bool PointInPolygon(const std::vector<Vector2>& poly, Vector2 p) {
  bool inside = false;
  for (size_t i = 0, n = poly.size(), j = n - 1; i < n; j = i++) {
    const Vector2 a = poly[i], b = poly[j];
    // Counts edges crossed by a ray towards +x. The first test holds only when the ends differ in
    // y, so the division never meets zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace engine::physics
