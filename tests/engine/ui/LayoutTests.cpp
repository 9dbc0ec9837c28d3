/*
 * Checks the rectangles that RectTransform works out from anchors, pivots, size, scale and
 * rotation. Nothing is drawn: expected values are computed by hand in canvas units, with y growing
 * downwards, and compared straight after each change.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using enginetest::NearRect;
using enginetest::UiTest;

namespace {

TEST_F(UiTest, RectTransformAnchorsAgainstTheCanvasAtEveryWindowSize) {
  GameObject& canvas = MakeCanvas();
  RectTransform& stretch = MakeElement("Stretch", canvas, {0, 0}, {}, {});
  stretch.Stretch(20);
  RectTransform& corner = MakeElement("TopRight", canvas, {1, 0}, {-10, 10}, {100, 50});
  RectTransform& centre = MakeElement("Centre", canvas, {0.5f, 0.5f}, {0, 30}, {200, 100});
  RectTransform& band = MakeElement("Band", canvas, {0, 1}, {}, {0, 80});
  // Anchors apart in x make the width follow the canvas, so a size of 0 there means no extra
  // width.
  band.SetAnchors({0, 1}, {1, 1});  // bottom edge, full width
  band.pivot = {0.5f, 1};
  // A child of the centre box, at its bottom-left corner.
  RectTransform& child = MakeElement("Child", centre.gameObject(), {0, 1}, {5, -5}, {40, 40});
  child.pivot = {0, 1};
  struct Case {
    int width, height;
    float canvasW, canvasH;
  };
  // The canvas keeps at least 1334 by 750 units and grows along the roomier axis. At 2668 by 1000
  // the height sets the scale, 1000 / 750, so the width is 2668 * 750 / 1000 = 2001.
  for (const Case& c : {Case{1334, 750, 1334, 750}, Case{1000, 1000, 1334, 1334}, Case{2668, 1000, 2001, 750}}) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    graphics->Resize(c.width, c.height);
    float W = c.canvasW, H = c.canvasH;
    EXPECT_TRUE(
        NearRect(Canvas::size().x > 0 ? Rect{0, 0, Canvas::size().x, Canvas::size().y} : Rect{}, {0, 0, W, H}, 0.1f));
    EXPECT_TRUE(NearRect(stretch.canvasRect(), {20, 20, W - 40, H - 40}, 0.1f));
    EXPECT_TRUE(NearRect(corner.canvasRect(), {W - 10 - 100, 10, 100, 50}, 0.1f));
    EXPECT_TRUE(NearRect(centre.canvasRect(), {W / 2 - 100, H / 2 + 30 - 50, 200, 100}, 0.1f));
    EXPECT_TRUE(NearRect(band.canvasRect(), {0, H - 80, W, 80}, 0.1f));
    // In the first case the child's left is 667 - 100 + 5 = 572 and its top 375 + 30 + 50 - 5 - 40
    // = 410.
    EXPECT_TRUE(NearRect(child.canvasRect(), {W / 2 - 100 + 5, H / 2 + 30 + 50 - 5 - 40, 40, 40}, 0.1f));
  }
}

TEST_F(UiTest, RotationAndScaleTurnAboutThePivot) {
  GameObject& canvas = MakeCanvas();
  RectTransform& box = MakeElement("Box", canvas, {0, 0}, {300, 200}, {200, 100});
  box.pivot = {0.5f, 0.5f};
  box.transform().SetLocalScale(2);
  // The pivot stays at (300, 200) while the box doubles around it, from 200 by 100 to 400 by 200.
  EXPECT_TRUE(NearRect(box.canvasRect(), {100, 100, 400, 200}));
  box.transform().SetLocalScale(1);
  box.transform().SetLocalRotation(90);
  EXPECT_TRUE(NearRect(box.canvasRect(), {250, 100, 100, 200}));
  // Counter-clockwise on screen: the top-left corner ends up bottom-left.
  Vector2 corners[4];
  box.GetCanvasCorners(corners);
  // The top-left corner starts 100 left of and 50 above the pivot, and turns to 50 left and 100
  // below it.
  EXPECT_NEAR(corners[0].x, 250, 0.01f);
  EXPECT_NEAR(corners[0].y, 300, 0.01f);
  // This point is inside only once the box is turned; the next one was inside only before.
  EXPECT_TRUE(box.ContainsCanvasPoint({300, 290}));
  EXPECT_FALSE(box.ContainsCanvasPoint({390, 200}));
}

}  // namespace
