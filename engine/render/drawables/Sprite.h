#pragma once
// A picture to draw: an asset name (SVG or PNG), optionally a sub-rectangle of
// it, a pivot and a scale. A sprite is a small value; the picture itself is
// loaded (once) when its size is asked for or when it is first drawn.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
  std::string picture;
  // Part of the picture in its natural pixels, origin top-left; the whole
  // picture when unset.
  std::optional<Rect> rect;
  // 0..1 across the (sub)picture; (0, 0) is the bottom-left corner in the
  // world, (0.5, 0.5) the centre.
  Vector2 pivot{0.5f, 0.5f};
  // Picture pixels per world unit (100 = design scale).
  float pixelsPerUnit = 100;

  Sprite() = default;
  explicit Sprite(std::string pictureName) : picture(std::move(pictureName)) {}
  Sprite(std::string pictureName, Vector2 pivotPoint) : picture(std::move(pictureName)), pivot(pivotPoint) {}
  Sprite(std::string pictureName, Rect part, Vector2 pivotPoint = {0.5f, 0.5f})
      : picture(std::move(pictureName)), rect(part), pivot(pivotPoint) {}

  bool empty() const { return picture.empty(); }
  explicit operator bool() const { return !empty(); }
  bool operator==(const Sprite&) const = default;

  // Size of the (sub)picture in its pixels (= design pixels).
  Vector2 pixelSize() const;
  // Size in world units.
  Vector2 size() const { return pixelSize() / (pixelsPerUnit > 0 ? pixelsPerUnit : 100); }
  // Local rectangle in world units around the pivot (x, y is the bottom-left).
  Rect bounds() const;
  // The part drawn, as 0..1 texture coordinates of the whole picture
  // (origin top-left).
  Rect uv() const;
};

}  // namespace engine
