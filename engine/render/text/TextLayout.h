#pragma once
// Line breaking and ordering of text, independent of how glyphs are drawn.
// Text is split into runs of one script and direction; each paragraph takes
// its direction from its first letter (or is told), numbers inside
// right-to-left text read left to right, and the runs of a line are put in
// visual order the way the Unicode bidirectional algorithm reorders levels.
// Lines wrap at spaces within a width, measured by the caller's function.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/Script.h"

namespace engine {

enum class TextAlign { Start, Left, Center, Right };  // Start: left, or right for right-to-left text
enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct TextRun {
  std::string text;  // UTF-8 in logical order (a right-to-left run is shaped so)
  Script script = Script::Latin;
  bool rightToLeft = false;
  std::string font;  // filled by whoever draws it
  int x = 0;         // from the line's left edge, pixels
  int width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;  // visual order, left to right
  int width = 0;
  int x = 0;  // offset in the block from the alignment
  bool rightToLeft = false;
};

struct TextBlock {
  std::vector<TextLine> lines;
  int width = 0;                      // widest line
  bool rightToLeft = false;           // of the first paragraph
  TextAlign align = TextAlign::Left;  // resolved: Left, Center or Right
};

// Width in pixels of a run of one script and direction.
using MeasureRun = std::function<int(const std::string& utf8, Script script, bool rightToLeft)>;

// wrapWidth <= 0: no wrapping (lines break only at '\n').
TextBlock LayOutText(std::u32string_view text, TextDirection direction, TextAlign align, int wrapWidth,
                     const MeasureRun& measure);

}  // namespace engine
