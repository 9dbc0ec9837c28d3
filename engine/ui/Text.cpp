/*
 * Draws a string as a textured quad, with an optional larger outline quad beneath it. DrawUI takes
 * the font size, shrunk by FitSize if bestFit is on, scales it to output pixels, gets the rendered
 * texture from the cache and places it in the rectangle by the alignments. Measuring works in
 * design pixels and drawing in output pixels; StyleOf builds the layout request for both.
 */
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
  // A wrap width of 0 means no wrapping; a real width is rounded down so that lines do not exceed
  // it, but stays at least 1.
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
  // The same text, box and size as last time reuse the earlier answer, which saves the measuring
  // loop.
  if (key == fitKey_) return fitSize_;
  float size = fontSize;
  // Measured at design size: shrinking is about the layout, not the pixels.
  while (size > minFontSize) {
    int h = 0;
    TextBlock block = TextCache::Measure(text, StyleOf(*this, size, width), &h);
    if (block.width <= width + 0.5f && h <= height + 0.5f) break;
    // Shrinks by 8% a try: 36, 33.12, 30.47 and so on. The last try is minFontSize, which is taken
    // without measuring, so the text may still overflow there.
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
  // Both scales are divided by below, and at this size nothing would show.
  if (sx < 1e-4f || sy < 1e-4f) return;
  const Rect& r = ctx.rect;
  float size = bestFit ? FitSize(r.width, r.height) : fontSize;
  shownSize_ = size;
  // A size of 36 at a vertical scale of 1.5 is rendered at 54 pixels, while the wrap width follows
  // the horizontal scale.
  TextStyle style = StyleOf(*this, size * sy, r.width * sx);
  const TextTexture& t = ctx.render.text->Get(text, style);
  if (!t.texture) return;

  // The block in local units, placed by the alignments.
  float w = t.width / sx, h = t.height / sy, pad = t.padding / sx;
  // The padding is pushed outside the rectangle so that the text, not its margin, meets the edge.
  // The side comes from the laid-out block, since Start alone does not name one.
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
    // The corners are rebuilt from the texture's own size, so one texel covers one pixel.
    Vector2 at{std::round(c[0].x), std::round(c[0].y)};
    c[0] = at;
    c[1] = {at.x + t.width, at.y};
    c[2] = {at.x + t.width, at.y + t.height};
    c[3] = {at.x, at.y + t.height};
  }
  auto quad = [&](const Vector2(&at)[4], SDL_Texture* texture, Color colour) {
    SDL_Color k = ToSdl(colour);
    SDL_Vertex v[4] = {MakeVertex(at[0], k, 0, 0), MakeVertex(at[1], k, 1, 0), MakeVertex(at[2], k, 1, 1),
                       MakeVertex(at[3], k, 0, 1)};
    ctx.render.batch->AddQuad(texture, v);
  };
  Color fill = drawColor();
  if (outlineWidth > 0 && outlineColor.a > 0) {
    // One texture of the outline, drawn under the glyphs and as much larger
    // as the outline is wide.
    style.outline = std::max(1, static_cast<int>(std::lround(outlineWidth * sy)));
    const TextTexture& o = ctx.render.text->Get(text, style);
    if (o.texture) {
      // One texture pixel's step on screen, taken from the quad's edges so that the outline turns
      // and scales with the text.
      const Vector2 across = (c[1] - c[0]) / static_cast<float>(t.width);
      const Vector2 down = (c[3] - c[0]) / static_cast<float>(t.height);
      const float grow = static_cast<float>(style.outline);
      // An outline 3 pixels wide starts 3 pixels further left and up in the text's own directions.
      const Vector2 corner = c[0] - across * grow - down * grow;
      const Vector2 wide = across * static_cast<float>(o.width), tall = down * static_cast<float>(o.height);
      const Vector2 ring[4] = {corner, corner + wide, corner + wide + tall, corner + tall};
      // The fill's alpha is multiplied in so that the outline fades with the text.
      quad(ring, o.texture, outlineColor * Color{1, 1, 1, fill.a});
    }
  }
  quad(c, t.texture, fill);
}

}  // namespace engine
