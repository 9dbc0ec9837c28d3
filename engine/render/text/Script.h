#pragma once
// Writing systems of text, as far as font choice and shaping need them, and
// UTF-8 helpers. A script's name ("Latin", "Arabic", ...) is what the font
// table in data/fonts.json is keyed by; its ISO 15924 tag ("Latn", "Arab",
// ...) is what HarfBuzz is told.
#include <string>
#include <string_view>

namespace engine {

enum class Script { Common, Latin, Cyrillic, Greek, Hangul, Arabic, Hebrew, Other };

Script ScriptOf(char32_t c);
bool IsRightToLeft(Script s);
// Digits of any of the scripts handled; they read left to right everywhere.
bool IsDigit(char32_t c);
const char* ScriptTag(Script s);
const char* ScriptName(Script s);
// The first letter's script (Common when there is none).
Script DominantScript(std::u32string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
