#pragma once
// Building blocks of the screens opened over a scene (the language screen,
// the parental gate): a tint over the whole screen that takes every touch, so
// nothing underneath is touched while it shows, a panel in its middle, and
// one-line labels that shrink to fit their box.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace scenes::overlayparts {

inline const engine::Color kPlumInk = engine::Color::Rgb(0x4B2B4F);
inline constexpr const char* kTintPicture = "art/frame/white.svg";

struct Backdrop {
  engine::Image& tint;
  engine::GameObject& panel;
};

// The tint, in `tint`, and over it the panel picture of `panelSize` design
// pixels centred on the screen, both children of `root` (the screen's canvas).
// The panel is opaque from `opaqueInset` design pixels inside its edges (its
// rounded corners included): the tint is not drawn under that (Image::hole).
Backdrop AddBackdrop(engine::GameObject& root, engine::Color tint, const char* panelPicture, engine::Vector2 panelSize,
                     float opaqueInset);

// A label named `name` in the box at `topLeft` (design pixels from the
// parent's top-left corner): centred both ways, on one line, shrinking to fit.
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                       engine::Vector2 topLeft, engine::Vector2 size);

}  // namespace scenes::overlayparts
