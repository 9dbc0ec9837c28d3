#pragma once
// Fonts by asset name and size, and the font for each script. The table of
// which font serves which script lives in data/fonts.json:
//   { "scripts": { "Latin": "fonts/Comfortaa-Bold.ttf", ... }, "fallback": "..." }
#include <cstddef>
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
  // The font at a pixel size (em height); null, logged once per name, when
  // it cannot be opened. Use it at once: it stays open until CloseUnused()
  // finds it unasked for, or Clear().
  static TTF_Font* Get(std::string_view fontAsset, int pixelSize);
  // Closes every font not asked for since the last call (each size is a
  // face of its own, with its glyph and shaping tables: text that shrank to
  // fit, or the sizes of a window that was resized, would pile up); returns
  // how many. The text cache calls it now and then and when a scene goes.
  static size_t CloseUnused();
  static size_t openCount();
  // Whether SDL_ttf shapes with HarfBuzz (needed for Arabic and Hangul).
  static bool HasHarfBuzz();
  static void Clear();
};

}  // namespace engine
