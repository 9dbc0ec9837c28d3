#pragma once
// A label inside its RectTransform. The font follows the script of the text
// unless one is named; Persian and Arabic read right to left and line up on
// the right by default. Lines wrap at spaces within the rectangle's width.
// Text is rendered at the pixel size it is shown at, so it stays crisp at any
// window size or scale. Not a pointer target unless raycastTarget is set.
#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string s) : Text() { text = std::move(s); }

  std::string text;
  std::string font;     // empty: chosen per script from data/fonts.json
  float fontSize = 36;  // design pixels (em height)
  TextAlign alignment = TextAlign::Start;
  VerticalAlign verticalAlignment = VerticalAlign::Top;
  TextDirection direction = TextDirection::Auto;
  bool wrap = true;
  float lineSpacing = 1;
  // Shrink (down to minFontSize) until the text fits the rectangle.
  bool bestFit = false;
  float minFontSize = 12;
  // Drawn around the glyphs when outlineWidth (design pixels) is above 0.
  Color outlineColor = Color::Black();
  float outlineWidth = 0;

  // Size of the text in design pixels, unwrapped (or wrapped to `width`).
  Vector2 preferredSize(float width = 0) const;
  // The font size last drawn with (after best fit), in design pixels.
  float shownFontSize() const { return shownSize_; }

  void DrawUI(const UiDrawContext& context) override;

 private:
  float FitSize(float width, float height);
  float shownSize_ = 0;
  std::string fitKey_;
  float fitSize_ = 0;
};

}  // namespace engine
