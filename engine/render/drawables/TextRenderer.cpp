#include "engine/render/drawables/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/text/TextCache.h"

namespace engine {
namespace {

TextStyle StyleOf(const TextRenderer& t, float pixelsPerUnitY, float pixelsPerUnitX) {
  TextStyle s;
  s.font = t.font;
  s.pixelSize = std::clamp(static_cast<int>(std::lround(t.fontSize * pixelsPerUnitY)), 1, TextRenderer::kMaxPixelSize);
  // Wrapping is measured at the pixel size used, so it breaks where the drawing will.
  float shrink = static_cast<float>(s.pixelSize) / std::max(t.fontSize * pixelsPerUnitY, 1e-6f);
  s.wrapWidth = t.wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(t.wrapWidth * pixelsPerUnitX * shrink))) : 0;
  s.align = t.alignment;
  s.direction = t.direction;
  s.lineSpacing = t.lineSpacing;
  return s;
}

}  // namespace

Vector2 TextRenderer::preferredSize() const {
  if (text.empty() || !(fontSize > 0)) return {};
  TextStyle style = StyleOf(*this, kMeasurePixelsPerUnit, kMeasurePixelsPerUnit);
  int height = 0;
  TextBlock block = TextCache::Measure(text, style, &height);
  float pixelsPerUnit = static_cast<float>(style.pixelSize) / fontSize;
  return {static_cast<float>(block.width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

void TextRenderer::Draw(RenderContext& ctx) {
  if (text.empty() || !(fontSize > 0) || !ctx.text) return;
  const Affine2D m = ctx.worldToScreen * transform().localToWorldMatrix();
  // Output pixels per local unit along each axis.
  float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  if (sx < 1e-4f || sy < 1e-4f) return;
  TextStyle style = StyleOf(*this, sy, sx);
  shownPixelSize_ = style.pixelSize;
  const TextTexture& t = ctx.text->Get(text, style);
  if (!t.texture) return;

  // Texture pixels to local units: exact unless the size was capped, then
  // the texture is drawn larger than it is.
  float k = fontSize / static_cast<float>(style.pixelSize);
  float kx = k * sy / sx;
  float blockWidth = static_cast<float>(t.block.width) * kx, pad = static_cast<float>(t.padding) * kx;
  float height = static_cast<float>(t.height) * k;
  float left = -pivot.x * blockWidth - pad, right = left + blockWidth + 2 * pad;
  float bottom = -pivot.y * height, top = bottom + height;
  // Texture rows run top-down while local y runs up.
  Vector2 c[4] = {m.Apply({left, top}), m.Apply({right, top}), m.Apply({right, bottom}), m.Apply({left, bottom})};
  if (!ctx.Visible(c)) return;
  // Upright, unmirrored, evenly scaled and not capped: land on whole pixels
  // so the glyphs stay sharp.
  bool capped = fontSize * sy > static_cast<float>(kMaxPixelSize) + 0.5f;
  if (!capped && std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && m.a > 0 && m.d < 0 &&
      std::fabs(sx - sy) < 1e-3f * sy) {
    Vector2 at{std::round(c[0].x), std::round(c[0].y)};
    auto w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    c[0] = at;
    c[1] = {at.x + w, at.y};
    c[2] = {at.x + w, at.y + h};
    c[3] = {at.x, at.y + h};
  }
  auto quad = [&](Vector2 offset, Color colour) {
    SDL_Color v = ToSdl(colour);
    SDL_Vertex vertices[4] = {MakeVertex(c[0] + offset, v, 0, 0), MakeVertex(c[1] + offset, v, 1, 0),
                              MakeVertex(c[2] + offset, v, 1, 1), MakeVertex(c[3] + offset, v, 0, 1)};
    ctx.batch->AddQuad(t.texture, vertices);
  };
  if (outlineWidth > 0 && outlineColor.a > 0) {
    float o = std::max(1.0f, outlineWidth * sy);
    Color oc = outlineColor * Color{1, 1, 1, color.a};
    for (int i = 0; i < 8; ++i) {
      float a = static_cast<float>(i) * kPi / 4;
      quad({std::round(std::cos(a) * o), std::round(std::sin(a) * o)}, oc);
    }
  }
  quad({}, color);
}

}  // namespace engine
