/*
 * Draws a sprite or a plain tinted box, whole or partly filled, into the batch. DrawUI has Layout
 * choose the picture, its texture coordinates and the final rectangle, then fetches a texture for
 * the size on screen and has FillPolygon give the visible part in unit coordinates, which it maps
 * to both positions and texture coordinates. Four-point shapes go out as a quad, or as bands
 * around the hole when DrawAroundHole accepts them; others go out as a triangle fan. A BlendScope
 * covers all the batch calls.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/BlendScope.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const PictureSource& PlainWhite() {
  // Built once on first use and kept, so references to it stay valid.
  static const PictureSource white = [] {
    PictureSource p;
    p.name = p.key = "engine:plain-white";
    p.size = {4, 4};
    p.pixels = SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    if (p.pixels) SDL_FillRect(p.pixels.get(), nullptr, 0xFFFFFFFF);
    p.ok = p.pixels != nullptr;
    return p;
  }();
  return white;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite.empty() || !attached()) return;
  if (auto* rt = GetComponent<RectTransform>()) rt->SetSize(sprite.pixelSize());
}

int Image::FillPolygon(FillMethod method, int origin, bool clockwise, float amount, Vector2 (&out)[8]) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return 0;
  if (method == FillMethod::Horizontal) {
    // With amount 0.25 the strip runs from x 0.75 to 1 when filled from the right, and from 0 to
    // 0.25 otherwise.
    float x0 = origin == kOriginRight ? 1 - amount : 0, x1 = origin == kOriginRight ? 1 : amount;
    out[0] = {x0, 0}, out[1] = {x1, 0}, out[2] = {x1, 1}, out[3] = {x0, 1};
    return 4;
  }
  if (method == FillMethod::Vertical) {
    float y0 = origin == kOriginTop ? 0 : 1 - amount, y1 = origin == kOriginTop ? amount : 1;
    out[0] = {0, y0}, out[1] = {1, y0}, out[2] = {1, y1}, out[3] = {0, y1};
    return 4;
  }
  // Radial: a fan from the centre, from the middle of the origin's edge,
  // through the corners the sweep passes, to where it ends.
  static constexpr Vector2 kStart[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // y down
  Vector2 s = kStart[std::clamp(origin, 0, 3)];
  float sign = clockwise ? 1.0f : -1.0f;  // y down: positive angles turn clockwise on screen
  float sweep = amount * 2 * kPi;
  auto edgePoint = [&](float angle) {
    float cs = std::cos(sign * angle), sn = std::sin(sign * angle);
    Vector2 d{s.x * cs - s.y * sn, s.x * sn + s.y * cs};
    // Stretches the direction until its longer component is 0.5, which puts the point on the unit
    // square's edge. From the top, 45 degrees clockwise gives (0.707, -0.707), t is 0.707 and the
    // point is the corner (1, 0).
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2{0.5f + d.x * t, 0.5f + d.y * t};
  };
  int n = 0;
  out[n++] = {0.5f, 0.5f};
  out[n++] = edgePoint(0);
  for (int corner = 0; corner < 4; ++corner) {
    float a = (corner * 2 + 1) * kPi / 4;
    // Strictly less, so a sweep ending on a corner does not add it twice. Amount 0.25 sweeps 90
    // degrees, passes only the corner at 45 and gives 4 points; a full sweep gives 7, within the 8
    // that out holds.
    if (a < sweep) out[n++] = edgePoint(a);
  }
  out[n++] = edgePoint(sweep);
  return n;
}

const PictureSource* Image::Layout(Rect& r, Rect& uv) const {
  // The picture is looked up again only when the generation or the sprite's picture name has
  // changed; until then the cached pointer is used.
  if (!sprite.empty() && (!source_ || sourceGeneration_ != Pictures::generation() || sourceName_ != sprite.picture)) {
    source_ = &Pictures::Get(sprite.picture);
    sourceGeneration_ = Pictures::generation();
    sourceName_ = sprite.picture;
  }
  const PictureSource* source = sprite.empty() ? nullptr : source_;
  uv = {0, 0, 1, 1};
  if (source && source->ok && sprite.rect && source->size.x > 0 && source->size.y > 0)
    uv = {sprite.rect->x / source->size.x, sprite.rect->y / source->size.y, sprite.rect->width / source->size.x,
          sprite.rect->height / source->size.y};
  if (source && preserveAspect && r.width > 0 && r.height > 0) {
    Vector2 natural = sprite.pixelSize();
    if (natural.x > 0 && natural.y > 0) {
      float aspect = natural.x / natural.y;
      // Where the local origin lies within the rectangle, as a fraction. Shrinking around it keeps
      // that point in place: {-100, -50, 200, 100} with a square sprite has 0.5, so width becomes
      // 100 and x becomes -50.
      Vector2 pivotAt{-r.x / r.width, -r.y / r.height};
      if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * pivotAt.x;
        r.width = w;
      } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * pivotAt.y;
        r.height = h;
      }
    }
  }
  return source;
}

bool Image::DrawAroundHole(const UiDrawContext& ctx, SDL_Texture* texture, const SDL_Vertex (&quad)[4]) {
  const RectTransform* over = hole.get();
  // Returning false leaves the caller to draw the whole quad. Bands repeat the full texture
  // coordinates, which looks right only without a texture or with a uniform one.
  if (!over || fillAmount < 1 || (texture && !texture_.uniform)) return false;
  // Upright: corners in order top-left, top-right, bottom-right, bottom-left.
  const SDL_FPoint a = quad[0].position, c = quad[2].position;
  if (quad[1].position.y != a.y || quad[3].position.x != a.x || quad[1].position.x != c.x ||
      quad[3].position.y != c.y || !(c.x > a.x) || !(c.y > a.y))
    return false;
  Vector2 h[4];
  over->GetCanvasCorners(h);
  if (h[0].y != h[1].y || h[0].x != h[3].x || h[1].x != h[2].x || h[3].y != h[2].y) return false;
  const float s = ctx.render.designScale;
  // The hole's corners are in design pixels, so they are scaled to output pixels and then held to
  // the quad. No overlap means there is nothing to cut out.
  const float hx0 = std::max(a.x, std::min(h[0].x, h[2].x) * s), hx1 = std::min(c.x, std::max(h[0].x, h[2].x) * s);
  const float hy0 = std::max(a.y, std::min(h[0].y, h[2].y) * s), hy1 = std::min(c.y, std::max(h[0].y, h[2].y) * s);
  if (!(hx1 > hx0) || !(hy1 > hy0)) return false;
  // One colour all over: every part takes the whole texture.
  auto corner = [&](float x, float y, int i) { return SDL_Vertex{{x, y}, quad[0].color, quad[i].tex_coord}; };
  auto band = [&](float x0, float y0, float x1, float y1) {
    // Drops empty bands. A hole over the entire quad leaves none, and the function still returns
    // true, so nothing is drawn.
    if (!(x1 > x0) || !(y1 > y0)) return;
    SDL_Vertex part[4] = {corner(x0, y0, 0), corner(x1, y0, 1), corner(x1, y1, 2), corner(x0, y1, 3)};
    ctx.render.batch->AddQuad(texture, part);
  };
  band(a.x, a.y, c.x, hy0);  // above
  band(a.x, hy0, hx0, hy1);  // left
  band(hx1, hy0, c.x, hy1);  // right
  band(a.x, hy1, c.x, c.y);  // below
  return true;
}

void Image::DrawUI(const UiDrawContext& ctx) {
  Rect r = ctx.rect;
  if (r.width <= 0 || r.height <= 0) return;
  Rect uv;
  const PictureSource* source = Layout(r, uv);
  const Affine2D& m = ctx.toScreen;
  Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.xMax(), r.yMax()}),
                        m.Apply({r.x, r.yMax()})};
  if (!ctx.render.Visible(corners)) return;

  SDL_Texture* texture = nullptr;
  if (!source && blendMode != BlendMode::Normal && ctx.render.textures) {
    // SDL's software renderer ignores the blend mode of untextured
    // triangles, so a plain box that does not paint normally is drawn with
    // a white texture.
    texture_ = ctx.render.textures->Get(PlainWhite(), {1, 1});
    texture = texture_.texture;
  } else if (source) {
    // The size the whole picture would have on screen, not just the part shown: 50 pixels showing
    // a quarter of its width ask for 200. The lower bound avoids dividing by zero.
    Vector2 drawn{Vector2::Distance(corners[0], corners[1]) / std::max(uv.width, 1e-4f),
                  Vector2::Distance(corners[1], corners[2]) / std::max(uv.height, 1e-4f)};
    texture_ = ctx.render.textures->Get(*source, drawn);
    texture = texture_.texture;
    if (!texture) return;
    if (texture_.standIn) uv = {0, 0, 1, 1};
  }

  Vector2 poly[8];
  int n = FillPolygon(fillMethod, fillOrigin, fillClockwise, fillAmount, poly);
  if (n < 3) return;
  SDL_Color tint = ToSdl(drawColor());
  // Created after the texture is known, as its mode is switched too, and before any triangle is
  // added. Its destructor flushes on either return below.
  BlendScope blend(ctx, texture, blendMode);
  SDL_Vertex v[8];
  for (int i = 0; i < n; ++i) {
    Vector2 local{r.x + poly[i].x * r.width, r.y + poly[i].y * r.height};
    // Texture coordinates follow the same fractions as positions, so a partial fill crops the
    // picture instead of squeezing it.
    v[i] = MakeVertex(m.Apply(local), tint, uv.x + poly[i].x * uv.width, uv.y + poly[i].y * uv.height);
  }
  if (n == 4) {
    SDL_Vertex quad[4] = {v[0], v[1], v[2], v[3]};
    if (!DrawAroundHole(ctx, texture, quad)) ctx.render.batch->AddQuad(texture, quad);
    return;
  }
  // Room for 8 points: 6 triangles of 3 indices, all sharing point 0, which is the centre for
  // radial fills.
  int indices[18];
  int k = 0;
  for (int i = 1; i + 1 < n; ++i) {
    indices[k++] = 0;
    indices[k++] = i;
    indices[k++] = i + 1;
  }
  ctx.render.batch->Add(texture, v, n, indices, k);
}

}  // namespace engine
