#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/text/TextCache.h"

namespace engine {
namespace {

TextStyle StyleOf(const Text& t, float pixelSize, float wrapWidth) {
  TextStyle s;
  s.font = t.font;
  s.pixelSize = std::max(1, static_cast<int>(std::lround(pixelSize)));
  s.wrapWidth = t.wrap && wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth))) : 0;
  s.align = t.alignment;
  s.direction = t.direction;
  s.lineSpacing = t.lineSpacing;
  return s;
}

}  // namespace

Vector2 Text::preferredSize(float width) const {
  if (text.empty()) return {};
  int height = 0;
  TextBlock block = TextCache::Measure(text, StyleOf(*this, fontSize, width), &height);
  return {static_cast<float>(block.width), static_cast<float>(height)};
}

float Text::FitSize(float width, float height) {
  std::string key = text + '\x1f' + std::to_string(std::lround(width)) + 'x' + std::to_string(std::lround(height)) +
                    '@' + std::to_string(std::lround(fontSize * 10)) + font;
  if (key == fitKey_) return fitSize_;
  float size = fontSize;
  // Measured at design size: shrinking is about the layout, not the pixels.
  while (size > minFontSize) {
    int h = 0;
    TextBlock block = TextCache::Measure(text, StyleOf(*this, size, width), &h);
    if (block.width <= width + 0.5f && h <= height + 0.5f) break;
    size = std::max(minFontSize, size * 0.92f);
  }
  fitKey_ = std::move(key);
  fitSize_ = size;
  return size;
}

void Text::DrawUI(const UiDrawContext& ctx) {
  if (text.empty() || fontSize <= 0) return;
  const Affine2D& m = ctx.toScreen;
  // Output pixels per local unit along each axis.
  float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  if (sx < 1e-4f || sy < 1e-4f) return;
  const Rect& r = ctx.rect;
  float size = bestFit ? FitSize(r.width, r.height) : fontSize;
  shownSize_ = size;
  TextStyle style = StyleOf(*this, size * sy, r.width * sx);
  const TextTexture& t = ctx.render.text->Get(text, style);
  if (!t.texture) return;

  // The block in local units, placed by the alignments.
  float w = t.width / sx, h = t.height / sy, pad = t.padding / sx;
  float x = t.block.align == TextAlign::Left     ? r.x - pad
            : t.block.align == TextAlign::Center ? r.x + (r.width - w) / 2
                                                 : r.xMax() - w + pad;
  float y = verticalAlignment == VerticalAlign::Top      ? r.y
            : verticalAlignment == VerticalAlign::Middle ? r.y + (r.height - h) / 2
                                                         : r.yMax() - h;
  Vector2 c[4] = {m.Apply({x, y}), m.Apply({x + w, y}), m.Apply({x + w, y + h}), m.Apply({x, y + h})};
  if (!ctx.render.Visible(c)) return;
  // Upright and unscaled: land on whole pixels so the glyphs stay sharp.
  if (std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && m.a > 0 && m.d > 0) {
    Vector2 at{std::round(c[0].x), std::round(c[0].y)};
    c[0] = at;
    c[1] = {at.x + t.width, at.y};
    c[2] = {at.x + t.width, at.y + t.height};
    c[3] = {at.x, at.y + t.height};
  }
  auto quad = [&](Vector2 offset, Color colour) {
    SDL_Color k = ToSdl(colour);
    SDL_Vertex v[4] = {MakeVertex(c[0] + offset, k, 0, 0), MakeVertex(c[1] + offset, k, 1, 0),
                       MakeVertex(c[2] + offset, k, 1, 1), MakeVertex(c[3] + offset, k, 0, 1)};
    ctx.render.batch->AddQuad(t.texture, v);
  };
  Color fill = drawColor();
  if (outlineWidth > 0 && outlineColor.a > 0) {
    float o = std::max(1.0f, outlineWidth * sy);
    Color oc = outlineColor * Color{1, 1, 1, fill.a};
    for (int i = 0; i < 8; ++i) {
      float a = i * kPi / 4;
      quad({std::round(std::cos(a) * o), std::round(std::sin(a) * o)}, oc);
    }
  }
  quad({}, fill);
}

}  // namespace engine
