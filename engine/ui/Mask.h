#pragma once
// Shows its object's children only inside the shape of the Image on the same
// object: where the picture is opaque (a rounded window, a cloud, a star),
// not merely inside its rectangle as RectMask2D clips. Touches outside the
// shape do not reach the children either.
//
//   GameObject& window = ...;                       // RectTransform + Image
//   window.GetComponent<Image>()->sprite = Sprite("art/.../window.svg");
//   window.AddComponent<Mask>().showMaskGraphic = false;
//   // children of `window` now show only inside the window's picture
//
// The picture's alpha is the coverage, so its soft edges stay soft and a
// half-transparent part shows the children half; touches pass where it is at
// least half opaque. A filled Image masks with its filled part only (a pie
// of fillAmount 0.25 shows a quarter). showMaskGraphic off keeps the picture
// itself from being drawn; it still shapes the mask and still takes touches
// when its raycastTarget is on.
//
// Children are drawn as masked quads by the device's backend, so they paint
// normally whatever their blend mode. A mask inside another shows its
// children in its own shape within the outer one's rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Image;
struct PictureSource;

class Mask : public Component {
 public:
  bool showMaskGraphic = true;

  // The filled part of the shape laid in an Image rectangle: a fan of
  // `count` points around the first, in the rectangle's space, with the
  // picture's uv (0..1, origin top-left) at each; no points when nothing is
  // filled.
  struct Outline {
    int count = 0;
    Vector2 local[8];
    Vector2 uv[8];
    Rect picture;                           // where the whole picture lies (after preserveAspect)
    Rect pictureUv;                         // the part of the picture shown there
    const PictureSource* source = nullptr;  // null: a plain box
  };

  // The Image shaping the mask; null (said once) without one, and the
  // children are then not masked.
  Image* shape() const;
  // False without an Image.
  bool OutlineIn(const Rect& rect, Outline& out) const;
  // Whether a design point lies inside the shape (true without an Image).
  bool Covers(Vector2 designPoint) const;

 private:
  mutable bool warned_ = false;
};

}  // namespace engine
