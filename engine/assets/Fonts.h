#pragma once
// Fonts by asset name and size, and the font for each script. The table of
// which font serves which script lives in data/fonts.json:
//   { "scripts": { "Latin": "fonts/Comfortaa-Bold.ttf", ... }, "fallback": "..." }
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
 public:
  // Font asset for a script name ("Latin", "Arabic", ...): the table's
  // entry, else its fallback.
  static std::string ForScript(std::string_view scriptName);
  // Asset name of a font given loosely: "fonts/X.ttf" as it is, or "X" /
  // "X.ttf" in the fonts folder.
  static std::string Find(std::string_view name);
  // The font set to a pixel size (em height); null, logged once per name,
  // when it cannot be opened. A font file is opened once, as one face with
  // its glyph and shaping tables, and set to each size as it is asked for
  // (text that shrinks to fit tries many), so use it at once: the next Get
  // may set it to another size. It stays open until CloseUnaskedSince finds
  // it unasked for, or Clear().
  static TTF_Font* Get(std::string_view fontAsset, int pixelSize);
  // Mark() starts a period and returns it; CloseUnaskedSince(mark) closes
  // every font not asked for since that mark and returns how many. The text
  // cache does it now and then and when a scene goes.
  static uint64_t Mark();
  static size_t CloseUnaskedSince(uint64_t mark);
  // Fonts open now (tests, diagnostics).
  static size_t openCount();
  // Whether SDL_ttf shapes with HarfBuzz (needed for Arabic and Hangul).
  static bool HasHarfBuzz();
  static void Clear();
};

}  // namespace engine
