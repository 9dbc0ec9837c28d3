/*
 * Turns the Image beside a Mask into a fan of points with picture coordinates, and tests points
 * against it. MaskCoverage draws from OutlineIn and Covers tests touches with it, so both follow
 * the same fill and proportions. Without an Image, OutlineIn returns false and Covers lets the
 * point through.
 */
#include "engine/ui/Mask.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureAlpha.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Touches pass where the shape is at least this opaque: its drawn edge.
constexpr float kTouchAlpha = 0.5f;

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Barycentric weights of p in triangle abc; false outside it.
bool Weights(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float (&w)[3]) {
  const float area = Cross(a, b, c);
  // A flat triangle has no inside, and its area is the divisor below. Dividing by the signed area
  // makes either winding give positive weights inside.
  if (std::fabs(area) < 1e-9f) return false;
  w[0] = Cross(p, b, c) / area;
  w[1] = Cross(a, p, c) / area;
  w[2] = Cross(a, b, p) / area;
  // Slightly below zero, so rounding cannot drop a point lying on the edge shared by two fan
  // triangles.
  constexpr float kEdge = -1e-5f;
  return w[0] >= kEdge && w[1] >= kEdge && w[2] >= kEdge;
}

}  // namespace

Image* Mask::shape() const {
  if (!attached()) return nullptr;
  Image* image = GetComponent<Image>();
  if (!image && !warned_) {
    warned_ = true;
    Log::Warning("Mask on '" + gameObject().name +
                 "' has no Image to take its shape from: its children are not masked");
  }
  return image;
}

bool Mask::OutlineIn(const Rect& rect, Outline& out) const {
  const Image* image = shape();
  if (!image) return false;
  out = Outline{};
  out.picture = rect;
  out.source = image->Layout(out.picture, out.pictureUv);
  // True with no points means masked with nothing showing, unlike false, which means not masked at
  // all.
  if (out.picture.width <= 0 || out.picture.height <= 0) return true;
  Vector2 poly[8];
  out.count = Image::FillPolygon(image->fillMethod, image->fillOrigin, image->fillClockwise, image->fillAmount, poly);
  const Rect& r = out.picture;
  const Rect& uv = out.pictureUv;
  for (int i = 0; i < out.count; ++i) {
    out.local[i] = {r.x + poly[i].x * r.width, r.y + poly[i].y * r.height};
    out.uv[i] = {uv.x + poly[i].x * uv.width, uv.y + poly[i].y * uv.height};
  }
  return true;
}

bool Mask::Covers(Vector2 designPoint) const {
  if (!attached()) return true;
  const RectTransform::Placement p = RectTransform::ContentOf(gameObject());
  Outline o;
  if (!OutlineIn(p.rect, o)) return true;
  // An element scaled to nothing has no inverse and covers no point.
  if (std::fabs(p.toParent.Determinant()) < 1e-12f) return false;
  const Vector2 local = p.toParent.Inverse().Apply(designPoint);
  for (int i = 1; i + 1 < o.count; ++i) {
    float w[3];
    if (!Weights(local, o.local[0], o.local[i], o.local[i + 1], w)) continue;
    // The weights that place the point among the corners also blend their picture coordinates.
    const Vector2 uv = o.uv[0] * w[0] + o.uv[i] * w[1] + o.uv[i + 1] * w[2];
    return PictureAlpha::At(o.source, uv) >= kTouchAlpha;
  }
  return false;
}

}  // namespace engine
