#pragma once
// Base of everything a canvas draws (Image, Text). A graphic fills its
// RectTransform's rectangle, is tinted by `color`, and is a pointer target in
// design pixels when raycastTarget is set: topmost is what was drawn last
// (canvas order, then hierarchy order).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Hittable.h"
#include "engine/core/Math.h"

namespace engine {

struct RenderContext;

// What a graphic is given to draw itself.
struct UiDrawContext {
  RenderContext& render;
  Affine2D toScreen;  // the element's local space to output pixels
  Rect rect;          // the element's rectangle in local space
};

class Graphic : public Component, public Hittable {
 public:
  // How the colour meets what is already drawn: Normal paints over it,
  // Additive adds to it (scaled by alpha), for glows and flashes.
  enum class BlendMode { Normal, Additive };

  Graphic();
  Graphic(const Graphic& other);
  Color color = Color::White();
  bool raycastTarget = true;
  BlendMode blendMode = BlendMode::Normal;  // honoured by Image

  virtual void DrawUI(const UiDrawContext& context) = 0;

  // Colour as drawn: `color` times the state tint (buttons set it).
  Color drawColor() const { return color * stateTint; }
  Color stateTint = Color::White();

  Space hitSpace() const override { return Space::Screen; }
  bool HitTest(Vector2 designPoint) const override;
  int64_t hitOrder() const override;
  bool hitEnabled() const override;

  // Position in the UI drawing order of the last frame (larger is on top);
  // numbered by the canvas walk.
  int64_t drawIndex() const { return drawIndex_; }
  void SetDrawIndex(int64_t index) { drawIndex_ = index; }

 private:
  int64_t drawIndex_ = 0;
};

}  // namespace engine
