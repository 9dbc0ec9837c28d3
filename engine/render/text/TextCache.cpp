/*
 * Turns text and a style into a white picture and keeps it for reuse under a key made from both.
 * On a miss, Get calls Build, which lays the text out, draws its runs on a surface, optionally
 * turns that into an outline and hands it to the backend. Measuring and drawing prepare fonts the
 * same way, so widths match the glyphs drawn. EndFrame must run once a frame, because its counter
 * decides which pictures and fonts have gone unused long enough to be dropped.
 */
#include "engine/render/text/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/assets/Fonts.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/text/Script.h"

namespace engine {
namespace {

constexpr uint64_t kKeepFrames = 300;
constexpr size_t kSoftLimit = 512;

// A style field that affects the picture has to appear here, or two different looks would share
// one entry. Line spacing counts in thousandths, so 1.2 is written as 1200 and smaller differences
// are ignored.
std::string KeyOf(std::string_view text, const TextStyle& s) {
  std::string key;
  key.reserve(text.size() + s.font.size() + 32);
  key.append(text).push_back('\x1f');
  key.append(s.font).push_back('\x1f');
  key += std::to_string(s.pixelSize) + ':' + std::to_string(s.wrapWidth) + ':' +
         std::to_string(static_cast<int>(s.align)) + ':' + std::to_string(static_cast<int>(s.direction)) + ':' +
         std::to_string(std::lround(s.lineSpacing * 1000)) + ':' + std::to_string(s.outline);
  return key;
}

// Script and direction stay set on the font object, so they are set again before each measurement
// and each drawing; otherwise a run could be shaped with the settings of the one before.
TTF_Font* Prepared(Script script, bool rtl, const TextStyle& style, const std::string& file) {
  TTF_Font* font = Fonts::Get(file, style.pixelSize);
  if (!font) return nullptr;
  TTF_SetFontScriptName(font, ScriptTag(script));
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return font;
}

struct LineMetrics {
  int ascent = 0, descent = 0, skip = 0;
};

// Takes the largest values over the line's runs, so that mixed fonts fit on one baseline. SDL_ttf
// reports descent as a negative number, hence the sign change. A line without runs borrows the
// Latin font's metrics and so keeps its height.
LineMetrics MetricsOf(const TextLine& line, const TextStyle& style) {
  LineMetrics m;
  auto add = [&](TTF_Font* f) {
    if (!f) return;
    m.ascent = std::max(m.ascent, TTF_FontAscent(f));
    m.descent = std::max(m.descent, -TTF_FontDescent(f));
    m.skip = std::max(m.skip, TTF_FontLineSkip(f));
  };
  for (const TextRun& r : line.runs) add(Fonts::Get(r.font, style.pixelSize));
  if (line.runs.empty()) add(Fonts::Get(TextCache::FontFor(Script::Latin, style), style.pixelSize));
  m.skip = std::max(m.skip, m.ascent + m.descent);
  return m;
}

int LineAdvance(const LineMetrics& m, const TextStyle& style) {
  // At least one pixel, even for a tiny or zero spacing; a skip of 20 at spacing 1.2 advances 24.
  return std::max(1, static_cast<int>(std::lround(m.skip * style.lineSpacing)));
}

// Fills metrics with one entry per line, in line order, which Build relies on when it indexes both
// together. A run whose font is missing or whose measurement fails counts as width 0.
TextBlock LayOut(std::string_view text, const TextStyle& style, std::vector<LineMetrics>* metrics, int* height) {
  MeasureRun measure = [&](const std::string& utf8, Script script, bool rtl) {
    TTF_Font* f = Prepared(script, rtl, style, TextCache::FontFor(script, style));
    int w = 0, h = 0;
    if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
  };
  TextBlock block = LayOutText(DecodeUtf8(text), style.direction, style.align, style.wrapWidth, measure);
  int total = 0;
  for (TextLine& line : block.lines) {
    for (TextRun& r : line.runs) r.font = TextCache::FontFor(r.script, style);
    LineMetrics m = MetricsOf(line, style);
    total += LineAdvance(m, style);
    if (metrics) metrics->push_back(m);
  }
  if (height) *height = total;
  return block;
}

}  // namespace

TextCache::TextCache(RenderBackend* backend) : backend_(backend) {}

// Clear hands textures back to the backend, so the backend must outlive the cache.
TextCache::~TextCache() { Clear(); }

std::string TextCache::FontFor(Script script, const TextStyle& style) {
  // A font named by the style wins for every script; otherwise the script chooses.
  if (!style.font.empty()) return Fonts::Find(style.font);
  return Fonts::ForScript(ScriptName(script));
}

TextBlock TextCache::Measure(std::string_view text, const TextStyle& style, int* height) {
  return LayOut(text, style, nullptr, height);
}

const TextTexture& TextCache::Get(std::string_view text, const TextStyle& style) {
  std::string key = KeyOf(text, style);
  auto it = entries_.find(key);
  // A result without a texture is stored as well, so text that could not be drawn is not retried
  // until its entry is dropped.
  if (it == entries_.end()) it = entries_.emplace(std::move(key), Entry{Build(text, style), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

TextTexture TextCache::Build(std::string_view text, const TextStyle& style) {
  TextTexture out;
  Fonts::HasHarfBuzz();  // warns once when shaping is missing
  std::vector<LineMetrics> metrics;
  int height = 0;
  out.block = LayOut(text, style, &metrics, &height);
  if (text.empty() || out.block.width <= 0 || height <= 0 || !backend_) return out;
  // Glyphs may overhang their advance a little.
  out.padding = 1 + style.pixelSize / 16;
  out.width = out.block.width + 2 * out.padding;
  out.height = height;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, out.width, out.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return out;
  // Transparent white, so blended edges stay white rather than grey.
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
  int y = 0;
  for (size_t i = 0; i < out.block.lines.size(); ++i) {
    const TextLine& line = out.block.lines[i];
    for (const TextRun& run : line.runs) {
      TTF_Font* font = Prepared(run.script, run.rightToLeft, style, run.font);
      if (!font || run.text.empty()) continue;
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!glyphs) continue;
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
      // Lowers a run by the difference between the line's ascent and its own font's, so baselines
      // meet: with ascents 20 and 16, the smaller font starts 4 pixels further down.
      SDL_Rect at{out.padding + line.x + run.x, y + metrics[i].ascent - TTF_FontAscent(font), glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs, nullptr, canvas, &at);
      SDL_FreeSurface(glyphs);
    }
    y += LineAdvance(metrics[i], style);
  }
  if (style.outline > 0) {
    SDL_Surface* ring = Outlined(*canvas, style.outline);
    SDL_FreeSurface(canvas);
    if (!ring) return out;
    canvas = ring;
    // The ring has grown by the outline width on each side, so the text now starts that much
    // further in.
    out.padding += style.outline;
    out.width = canvas->w;
    out.height = canvas->h;
  }
  out.texture = backend_->MakePicture(*canvas);
  SDL_FreeSurface(canvas);
  ++builds_;
  return out;
}

// Stamps the glyphs around a circle of radius width, without a stamp at the centre. Offsets run
// from 0 to 2 * width, which is why the surface grows by that much. With width 2 the first stamp
// lands at (4, 2). The caller still owns glyphs and must free the result.
SDL_Surface* TextCache::Outlined(SDL_Surface& glyphs, int width) {
  SDL_Surface* ring =
      SDL_CreateRGBSurfaceWithFormat(0, glyphs.w + 2 * width, glyphs.h + 2 * width, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!ring) return nullptr;
  SDL_FillRect(ring, nullptr, SDL_MapRGBA(ring->format, 255, 255, 255, 0));
  SDL_SetSurfaceBlendMode(&glyphs, SDL_BLENDMODE_BLEND);
  for (int i = 0; i < kOutlineStamps; ++i) {
    const double a = i * 2 * std::numbers::pi / kOutlineStamps;
    SDL_Rect at{width + static_cast<int>(std::lround(std::cos(a) * width)),
                width + static_cast<int>(std::lround(std::sin(a) * width)), glyphs.w, glyphs.h};
    SDL_BlitSurface(&glyphs, nullptr, ring, &at);
  }
  return ring;
}

void TextCache::EndFrame(bool sceneGone) {
  ++frame_;
  // Fonts not asked for over a while, or in the frame after a scene went,
  // close.
  if (sceneGone) Fonts::CloseUnaskedSince(frameMark_);
  if (frame_ % kKeepFrames == 0) {
    Fonts::CloseUnaskedSince(keepMark_);
    keepMark_ = Fonts::Mark();
  }
  frameMark_ = Fonts::Mark();
  bool crowded = entries_.size() > kSoftLimit;
  if (!crowded && !sceneGone && frame_ % 60 != 0) return;
  // Gone with the scene: what this frame did not draw.
  uint64_t keep = crowded || sceneGone ? 1 : kKeepFrames;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keep) {
      backend_->DestroyTexture(it->second.texture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::Clear() {
  if (backend_)
    for (auto& [key, e] : entries_) backend_->DestroyTexture(e.texture.texture);
  entries_.clear();
}

}  // namespace engine
