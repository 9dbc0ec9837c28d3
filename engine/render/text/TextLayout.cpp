/*
 * Splits text into paragraphs, breaks them into lines and places each line's runs. LayOutText
 * settles a paragraph's direction, LayOutParagraph tags its characters with script and level and
 * gathers words into lines, and MakeLine cuts a line into runs, reorders and positions them.
 * Widths come only from the caller's measure function. Line offsets are set last, since they need
 * the widest line.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

struct Glyph {
  char32_t c;
  Script script;
  int level;  // even: left to right, odd: right to left
};

// Places where a line may break, also trimmed from line ends. The no-break space is not among
// them, so words joined by one stay together.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == 0x200B; }

bool IsNumberSeparator(char32_t c) {
  return c == U'.' || c == U',' || c == U':' || c == U'/' || c == 0x066B || c == 0x066C;
}

// Scripts for Common characters come from the letters before them, or
// after them at the start of a paragraph.
std::vector<Glyph> Classify(std::u32string_view p, bool paragraphRtl) {
  std::vector<Glyph> g(p.size());
  Script last = Script::Common;
  for (size_t i = 0; i < p.size(); ++i) {
    g[i].c = p[i];
    g[i].script = ScriptOf(p[i]);
    if (g[i].script != Script::Common) last = g[i].script;
  }
  // The backward pass ends with the script of the first letter; text without letters falls back to
  // Latin.
  Script next = last == Script::Common ? Script::Latin : last;
  for (size_t i = p.size(); i-- > 0;) {
    if (g[i].script != Script::Common) next = g[i].script;
  }
  Script prev = next;  // the first letter's script, for leading punctuation
  for (auto& x : g) {
    if (x.script == Script::Common)
      x.script = prev;
    else
      prev = x.script;
  }
  // A separator counts as part of a number only between two digits: in right-to-left script "3.5"
  // is wholly level 2, while the point ending "35." gets level 1.
  for (size_t i = 0; i < g.size(); ++i) {
    bool rtlScript = IsRightToLeft(g[i].script);
    bool digit = IsDigit(g[i].c) ||
                 (IsNumberSeparator(g[i].c) && i > 0 && i + 1 < g.size() && IsDigit(g[i - 1].c) && IsDigit(g[i + 1].c));
    if (rtlScript)
      g[i].level = digit ? 2 : 1;
    else
      g[i].level = paragraphRtl ? 2 : 0;
  }
  return g;
}

template <class F>
void ForEachSegment(const std::vector<Glyph>& g, size_t from, size_t to, F&& f) {
  size_t s = from;
  for (size_t i = from + 1; i <= to; ++i) {
    // The end is tested first, so g[to], which may lie past the last character, is not read.
    if (i == to || g[i].script != g[s].script || g[i].level != g[s].level) {
      f(s, i);
      s = i;
    }
  }
}

std::string Utf8Of(const std::vector<Glyph>& g, size_t from, size_t to) {
  std::u32string s;
  for (size_t i = from; i < to; ++i) s.push_back(g[i].c);
  return EncodeUtf8(s);
}

int WidthOf(const std::vector<Glyph>& g, size_t from, size_t to, const MeasureRun& measure) {
  int w = 0;
  if (from >= to) return 0;
  ForEachSegment(g, from, to,
                 [&](size_t a, size_t b) { w += measure(Utf8Of(g, a, b), g[a].script, g[a].level % 2 == 1); });
  return w;
}

// Trailing spaces are cut before measuring, so they do not shift right-aligned or centred lines. A
// line of spaces alone has no runs and width 0.
TextLine MakeLine(const std::vector<Glyph>& g, size_t from, size_t to, bool paragraphRtl, const MeasureRun& measure) {
  while (to > from && IsSpace(g[to - 1].c)) --to;
  TextLine line;
  line.rightToLeft = paragraphRtl;
  std::vector<int> levels;
  if (from < to) {
    ForEachSegment(g, from, to, [&](size_t a, size_t b) {
      TextRun run;
      run.text = Utf8Of(g, a, b);
      run.script = g[a].script;
      run.rightToLeft = g[a].level % 2 == 1;
      line.runs.push_back(std::move(run));
      levels.push_back(g[a].level);
    });
  }
  // Reverse every stretch at or above each level, from the highest down.
  int maxLevel = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
  // Levels 1, 2, 1 (Persian, number, Persian) first reverse the number alone, then all three, so
  // the last run ends up leftmost. Level 0 runs are not reversed as a stretch of their own.
  for (int level = maxLevel; level >= 1; --level) {
    for (size_t i = 0; i < levels.size();) {
      if (levels[i] < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < levels.size() && levels[j] >= level) ++j;
      std::reverse(line.runs.begin() + static_cast<long>(i), line.runs.begin() + static_cast<long>(j));
      std::reverse(levels.begin() + static_cast<long>(i), levels.begin() + static_cast<long>(j));
      i = j;
    }
  }
  // Positions can be given only now that the runs stand in visual order.
  for (TextRun& run : line.runs) {
    run.x = line.width;
    run.width = measure(run.text, run.script, run.rightToLeft);
    line.width += run.width;
  }
  return line;
}

void LayOutParagraph(std::u32string_view p, bool rtl, int wrapWidth, const MeasureRun& measure,
                     std::vector<TextLine>& out) {
  std::vector<Glyph> g = Classify(p, rtl);
  size_t lineStart = 0, lineEnd = 0;
  int lineWidth = 0;
  for (size_t ws = 0; ws < g.size();) {
    size_t contentEnd = ws;
    while (contentEnd < g.size() && !IsSpace(g[contentEnd].c)) ++contentEnd;
    size_t we = contentEnd;
    while (we < g.size() && IsSpace(g[we].c)) ++we;
    // The first word of a line is not tested, so one wider than the wrap width stays whole and
    // overflows.
    if (wrapWidth > 0 && lineEnd > lineStart) {
      int content = WidthOf(g, ws, contentEnd, measure);
      // Spaces after the word are left out of the test: at wrap width 100, a line at 60 takes a
      // word of 40 even if a space follows.
      if (lineWidth + content > wrapWidth) {
        out.push_back(MakeLine(g, lineStart, lineEnd, rtl, measure));
        lineStart = ws;
        lineWidth = 0;
      }
    }
    if (wrapWidth > 0) lineWidth += WidthOf(g, ws, we, measure);
    lineEnd = we;
    ws = we;
  }
  // Also runs for an empty paragraph, which keeps blank lines as lines without runs.
  out.push_back(MakeLine(g, lineStart, g.size(), rtl, measure));
}

}  // namespace

TextBlock LayOutText(std::u32string_view text, TextDirection direction, TextAlign align, int wrapWidth,
                     const MeasureRun& measure) {
  TextBlock block;
  auto rtlOf = [&](std::u32string_view s, bool otherwise) {
    if (direction != TextDirection::Auto) return direction == TextDirection::RightToLeft;
    Script d = DominantScript(s);
    return d == Script::Common ? otherwise : IsRightToLeft(d);
  };
  // Paragraphs whose dominant script is Common follow this direction.
  block.rightToLeft = rtlOf(text, false);
  size_t start = 0;
  while (true) {
    size_t nl = text.find(U'\n', start);
    std::u32string_view p =
        text.substr(start, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - start);
    if (!p.empty() && p.back() == U'\r') p.remove_suffix(1);
    LayOutParagraph(p, rtlOf(p, block.rightToLeft), wrapWidth, measure, block.lines);
    // Checked after laying out, so text ending in a newline gets a last empty line.
    if (nl == std::u32string_view::npos) break;
    start = nl + 1;
  }
  block.align = align == TextAlign::Start ? (block.rightToLeft ? TextAlign::Right : TextAlign::Left) : align;
  for (const TextLine& l : block.lines) block.width = std::max(block.width, l.width);
  for (TextLine& l : block.lines) {
    TextAlign a = align == TextAlign::Start ? (l.rightToLeft ? TextAlign::Right : TextAlign::Left) : align;
    // With a block 200 wide, a line of 150 starts at 0, 25 or 50 for left, center or right.
    int slack = block.width - l.width;
    l.x = a == TextAlign::Left ? 0 : a == TextAlign::Center ? slack / 2 : slack;
  }
  return block;
}

}  // namespace engine
