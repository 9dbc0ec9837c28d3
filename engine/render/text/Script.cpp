/*
 * Sorts code points into scripts for font choice and shaping, and converts between UTF-8 and
 * UTF-32. ScriptOf does the sorting from a table of ranges, with fallbacks for what the table
 * leaves out, and DominantScript builds on it. Common means a character has no script of its own,
 * while Other means a script without an entry here. Decoding never fails: malformed bytes become
 * U+FFFD.
 */
#include "engine/render/text/Script.h"

namespace engine {
namespace {
// Both ends are inclusive.
struct Range {
  char32_t first, last;
  Script script;
};
// Sorted by first code point.
constexpr Range kRanges[] = {
    {U'A', U'Z', Script::Latin},      {U'a', U'z', Script::Latin},        {0x00AA, 0x00AA, Script::Latin},
    {0x00BA, 0x00BA, Script::Latin},  {0x00C0, 0x00D6, Script::Latin},    {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x024F, Script::Latin},  {0x0370, 0x03FF, Script::Greek},    {0x0400, 0x052F, Script::Cyrillic},
    {0x0590, 0x05FF, Script::Hebrew}, {0x0600, 0x065F, Script::Arabic},   {0x066A, 0x06EF, Script::Arabic},
    {0x06FA, 0x06FF, Script::Arabic}, {0x0750, 0x077F, Script::Arabic},   {0x08A0, 0x08FF, Script::Arabic},
    {0x1100, 0x11FF, Script::Hangul}, {0x1C80, 0x1C8F, Script::Cyrillic}, {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},  {0x2C60, 0x2C7F, Script::Latin},    {0x2DE0, 0x2DFF, Script::Cyrillic},
    {0x3130, 0x318F, Script::Hangul}, {0xA640, 0xA69F, Script::Cyrillic}, {0xA720, 0xA7FF, Script::Latin},
    {0xA960, 0xA97F, Script::Hangul}, {0xAC00, 0xD7AF, Script::Hangul},   {0xD7B0, 0xD7FF, Script::Hangul},
    {0xFB1D, 0xFB4F, Script::Hebrew}, {0xFB50, 0xFDFF, Script::Arabic},   {0xFE70, 0xFEFF, Script::Arabic},
};
}  // namespace

// The loop stops at the first range starting beyond c, so an entry out of order would hide those
// after it. Gaps in the table are deliberate inputs to the fallbacks: the Arabic digit 0x0663 lies
// between 0x065F and 0x066A, matches nothing and becomes Common through IsDigit.
Script ScriptOf(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ? Script::Latin : Script::Common;
  for (const Range& r : kRanges) {
    if (c < r.first) break;
    if (c <= r.last) return r.script;
  }
  // Punctuation, symbols, spaces, digits and combining marks take the
  // script of the letters around them.
  if (c < 0x0250) return Script::Common;
  if (c < 0x0300) return Script::Latin;  // IPA and spacing modifiers
  if (c < 0x0370 || IsDigit(c)) return Script::Common;
  if ((c >= 0x2000 && c < 0x2C00) || (c >= 0x3000 && c < 0x3040) || (c >= 0xFE00 && c < 0xFE10) ||
      (c >= 0xFE20 && c < 0xFE30) || (c >= 0xFF00 && c < 0xFF10) || c >= 0x1F000)
    return Script::Common;
  // For example 0x4E00, which falls between the ranges ending at 0x318F and starting at 0xA640.
  return Script::Other;
}

bool IsRightToLeft(Script s) { return s == Script::Arabic || s == Script::Hebrew; }

bool IsDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

const char* ScriptTag(Script s) {
  switch (s) {
    case Script::Latin: return "Latn";
    case Script::Cyrillic: return "Cyrl";
    case Script::Greek: return "Grek";
    case Script::Hangul: return "Hang";
    case Script::Arabic: return "Arab";
    case Script::Hebrew: return "Hebr";
    case Script::Common:
    case Script::Other: return "Zyyy";
  }
  return "Zyyy";
}

const char* ScriptName(Script s) {
  switch (s) {
    case Script::Latin: return "Latin";
    case Script::Cyrillic: return "Cyrillic";
    case Script::Greek: return "Greek";
    case Script::Hangul: return "Hangul";
    case Script::Arabic: return "Arabic";
    case Script::Hebrew: return "Hebrew";
    case Script::Common: return "Common";
    case Script::Other: return "Other";
  }
  return "Other";
}

Script DominantScript(std::u32string_view text) {
  // Other also ends the search, since only Common is skipped.
  for (char32_t c : text)
    if (Script s = ScriptOf(c); s != Script::Common) return s;
  return Script::Common;
}

// Each byte yields at most one code point, so the reserved size is enough. For the bytes C3 A9, C3
// announces one more byte and contributes 3, and A9 contributes 0x29, giving 3 * 64 + 0x29 = 0xE9.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of bytes to follow; -1 marks a stray continuation
    // byte or an impossible lead.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text is caught here, before the loop below could read
    // past it.
    if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= text.size())) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      auto cb = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((cb & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      c = (c << 6) | (cb & 0x3F);
    }
    if (!valid) {
      // Only the lead byte is skipped, so a valid character right after a broken sequence is still
      // decoded.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// The value's size picks one to four bytes, six bits in each continuation byte: 0x20AC becomes E2
// 82 AC.
std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace engine
