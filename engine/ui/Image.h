#pragma once
// A picture filling its RectTransform (or a plain coloured box without a
// sprite). fillAmount below 1 shows only part of it: a bar growing from one
// side, or a pie sweeping round from an edge, as timers and progress bars do.
// The SVG is rasterised at the size it covers on screen.
#include <SDL_render.h>

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/textures/TextureCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct PictureSource;

class Image : public Graphic {
 public:
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values, as in Unity: Horizontal 0 left, 1 right; Vertical 0
  // bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
  static constexpr int kOriginLeft = 0, kOriginRight = 1;
  static constexpr int kOriginBottom = 0, kOriginTop = 1;
  static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

  Sprite sprite;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Keep the picture's proportions inside the rectangle (placed by the pivot).
  bool preserveAspect = false;
  // Where this image need not be drawn: the rectangle of an element laid
  // over it and opaque there (the middle of a panel over a dimming veil), so
  // those pixels are not filled twice. Touches still reach the whole image.
  // Only a whole (fillAmount 1), upright veil (a plain box, or a picture of
  // one colour) with an upright hole leaves it out; any other draws whole.
  Handle<RectTransform> hole;

  Image() = default;
  explicit Image(Sprite s) : sprite(std::move(s)) {}

  // Sizes the RectTransform to the sprite's natural size in design pixels.
  void SetNativeSize();

  void DrawUI(const UiDrawContext& context) override;

  // Where the picture lies inside `rect` (narrowed by preserveAspect) and
  // the part of the picture shown there (0..1, origin top-left). The
  // picture's source, or null for a plain box.
  const PictureSource* Layout(Rect& rect, Rect& uv) const;

  // The texture the last drawing used (tests and tools).
  PictureTexture lastTexture() const { return texture_; }

  // The visible part as a polygon (triangle fan from the first point) in
  // 0..1 coordinates of the rectangle, y down.
  static int FillPolygon(FillMethod method, int origin, bool clockwise, float amount, Vector2 (&out)[8]);

 private:
  // The quad as four around the hole, when the hole lies inside it.
  bool DrawAroundHole(const UiDrawContext& ctx, SDL_Texture* texture, const SDL_Vertex (&quad)[4]);
  PictureTexture texture_;
  // The picture found last time, looked up again when the name changes.
  mutable const PictureSource* source_ = nullptr;
  mutable uint64_t sourceGeneration_ = 0;
  mutable std::string sourceName_;
};

}  // namespace engine
