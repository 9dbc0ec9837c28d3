#pragma once
// Text in the world: placed, turned and scaled by its object's transform and
// seen through the camera like a sprite, so it moves and zooms with the view
// (a number on a sign, the labels of a panel in the scene). It is rendered
// through the TextCache at the pixel size it covers on screen, so it stays
// crisp however far the camera zooms in; upright text lands on whole pixels.
//
// Fonts follow the script of the text unless one is named, as in UI text.
// Sizes are world units before the object's scale.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

class TextRenderer : public Renderer {
 public:
  // The largest pixel size text is rendered at; closer than that it is drawn
  // scaled, so a camera zoomed far in cannot ask for giant textures.
  static constexpr int kMaxPixelSize = 1024;
  // Pixels a world unit is measured at (preferredSize).
  static constexpr float kMeasurePixelsPerUnit = 100;

  TextRenderer() = default;
  explicit TextRenderer(std::string s) { text = std::move(s); }

  std::string text;
  std::string font;       // empty: chosen per script from data/fonts.json
  float fontSize = 0.5f;  // em height, world units
  Color color = Color::White();
  // Lines within the block; Start is left, or right for right-to-left text.
  TextAlign alignment = TextAlign::Center;
  TextDirection direction = TextDirection::Auto;
  // The point of the block at the object's origin: (0, 0) bottom-left,
  // (0.5, 0.5) the middle, (1, 1) top-right.
  Vector2 pivot{0.5f, 0.5f};
  float wrapWidth = 0;  // world units; 0: lines break only at '\n'
  float lineSpacing = 1;
  // Drawn around the glyphs when outlineWidth (world units) is above 0.
  Color outlineColor = Color::Black();
  float outlineWidth = 0;

  // Size of the block in world units, before the object's scale.
  Vector2 preferredSize() const;
  // The pixel size of the last drawing (0 before the first).
  int shownPixelSize() const { return shownPixelSize_; }

  void Draw(RenderContext& context) override;

 private:
  int shownPixelSize_ = 0;
};

}  // namespace engine
