#pragma once
// Text drawn into textures with SDL_ttf and HarfBuzz. Each run gets the font
// of its script (data/fonts.json) unless a font is named, and is shaped with
// its script and direction, so Persian joins and reads right to left and
// Korean gets a Hangul font. Textures are white and kept by (text, font,
// pixel size, wrap width, alignment, direction, spacing, outline); colour is
// applied when drawing, so tints and fades cost nothing. An outline is one
// texture of its own, so outlined text is two quads. Unused textures are
// dropped after a while.
#include <SDL_render.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/text/TextLayout.h"

namespace engine {

class RenderBackend;

struct TextStyle {
  std::string font;  // empty: the font of each run's script
  int pixelSize = 32;
  int wrapWidth = 0;  // pixels; 0 = no wrapping
  TextAlign align = TextAlign::Start;
  TextDirection direction = TextDirection::Auto;
  float lineSpacing = 1;
  // Above 0: the texture is the glyphs' outline this many pixels wide
  // (the glyphs stamped around a ring of offsets), to draw under them.
  int outline = 0;
};

struct TextTexture {
  SDL_Texture* texture = nullptr;  // null for empty text
  int width = 0, height = 0;       // texture pixels, padding included
  int padding = 0;                 // transparent margin left and right (and, for an outline, top and bottom)
  TextBlock block;                 // lines and runs, with the font of each run
};

class TextCache {
 public:
  // Textures are made by `backend` (none: nothing is drawn).
  explicit TextCache(RenderBackend* backend);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Valid until the next EndFrame().
  const TextTexture& Get(std::string_view text, const TextStyle& style);
  // Lays text out without drawing it (sizes for layouts).
  static TextBlock Measure(std::string_view text, const TextStyle& style, int* height = nullptr);
  // The font a run of this script uses under a style.
  static std::string FontFor(Script script, const TextStyle& style);

  // Called once per drawn frame: forgets textures that were not used lately,
  // and, when a scene went since the last frame (`sceneGone`), those this
  // frame did not draw.
  void EndFrame(bool sceneGone = false);
  void Clear();
  size_t size() const { return entries_.size(); }
  // Textures made so far (tests check that unchanged text is not remade).
  uint64_t builds() const { return builds_; }

 private:
  struct Entry {
    TextTexture texture;
    uint64_t lastUsed = 0;
  };
  TextTexture Build(std::string_view text, const TextStyle& style);
  // The glyphs stamped at kOutlineStamps offsets around a circle `width`
  // pixels wide, on a canvas that much larger on every side.
  static SDL_Surface* Outlined(SDL_Surface& glyphs, int width);
  static constexpr int kOutlineStamps = 8;

  RenderBackend* backend_;
  std::unordered_map<std::string, Entry> entries_;
  uint64_t frame_ = 0;
  uint64_t builds_ = 0;
  uint64_t frameMark_ = 0, keepMark_ = 0;  // Fonts::Mark() at this frame's start, and at the last sweep
};

}  // namespace engine
