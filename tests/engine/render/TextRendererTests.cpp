/*
 * Draws text in the world and measures where its bright pixels land. The tests set up a camera and
 * a text, call Step, then compare Ink, the box around the lit pixels, with sizes and positions
 * worked out from the camera's zoom. Ink reads the output as last drawn, so a change to the text
 * or camera shows in it only after another Step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "engine/render/drawables/TextRenderer.h"
#include "engine/render/text/TextCache.h"

using namespace engine;
using enginetest::RenderTest;

namespace {

const Vector2 kCentre{667, 375};

class TextRendererTest : public RenderTest {
 protected:
  // The size is in world units: 1 is 100 px a character height at the default zoom.
  TextRenderer& MakeText(const std::string& s, float size, Vector2 at = {}) {
    GameObject& g = GameObject::Create("Sign");
    g.transform().SetPosition(at);
    auto& t = g.AddComponent<TextRenderer>(s);
    t.fontSize = size;
    return t;
  }
  // The box around every bright pixel of the output (empty when there is none).
  Rect Ink() {
    const Vector2 out = graphics->outputSize();
    const int w = static_cast<int>(out.x), h = static_cast<int>(out.y);
    // The box starts inside out, so the first bright pixel sets all four sides, and x1 stays -1 if
    // there is none.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (graphics->ReadPixel(x, y).r > 0.5f) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    // Both ends are included: columns 10 to 19 make a width of 10, hence the + 1.
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
  }
};

TEST_F(TextRendererTest, MovesAndZoomsWithTheCameraAndIsRenderedAtTheSizeItCovers) {
  Camera& camera = MakeCamera();
  TextRenderer& sign = MakeText("8", 1, {1, 0.5f});
  Step();
  EXPECT_EQ(sign.shownPixelSize(), 100);  // one unit is 100 px
  Rect near = Ink();
  ASSERT_GT(near.height, 50);
  EXPECT_NEAR(near.center().x, kCentre.x + 100, 3);
  EXPECT_NEAR(near.center().y, kCentre.y - 50, 10);

  // Zoomed in twice: rendered anew at 200 px, not the 100 px texture stretched.
  camera.orthographicSize = 1.875f;
  // Read before Step, so that a rebuild during the frame shows as a higher count.
  uint64_t builds = graphics->text().builds();
  Step();
  EXPECT_EQ(sign.shownPixelSize(), 200);
  EXPECT_GT(graphics->text().builds(), builds);
  Rect zoomed = Ink();
  EXPECT_NEAR(zoomed.height, 2 * near.height, 3);
  EXPECT_NEAR(zoomed.width, 2 * near.width, 3);
  EXPECT_NEAR(zoomed.center().x, kCentre.x + 200, 4);

  // The camera moves over it; the object turns it a quarter and halves it,
  // back to 100 px a local unit. The glyph's offset from the block's middle
  // turns with it.
  camera.transform().SetPosition(Vector2{1, 0.5f});
  sign.transform().SetRotation(90);
  sign.transform().SetLocalScale(0.5f);
  Step();
  EXPECT_EQ(sign.shownPixelSize(), 100);
  Rect turned = Ink();
  // Screen y points down, so a quarter turn anticlockwise takes an offset (x, y) to (y, -x).
  Vector2 offset{near.center().x - (kCentre.x + 100), near.center().y - (kCentre.y - 50)};
  EXPECT_NEAR(turned.center().x, kCentre.x + offset.y, 3);
  EXPECT_NEAR(turned.center().y, kCentre.y - offset.x, 3);
  EXPECT_NEAR(turned.width, near.height, 3);
  EXPECT_NEAR(turned.height, near.width, 3);
}

TEST_F(TextRendererTest, ThePivotPlacesTheBlockAndWrappingBreaksItsLines) {
  MakeCamera();
  TextRenderer& label = MakeText("Hello", 0.5f);
  Vector2 size = label.preferredSize();
  EXPECT_GT(size.x, 1);
  EXPECT_NEAR(size.y, 0.5f * 1.2f, 0.2f);
  struct Case {
    Vector2 pivot;
    bool right, below;  // of the origin on screen
  };
  // The pivot is the point of the block that sits at the origin: (0, 0) is its bottom left, so the
  // text lies to the right and above.
  for (Case c : {Case{{0, 0}, true, false}, Case{{1, 1}, false, true}, Case{{0, 1}, true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.pivot.x << ", " << c.pivot.y);
    label.pivot = c.pivot;
    Step();
    Rect ink = Ink();
    ASSERT_GT(ink.width, 0);
    EXPECT_EQ(ink.x >= kCentre.x - 2, c.right);
    EXPECT_EQ(ink.xMax() <= kCentre.x + 2, !c.right);
    EXPECT_EQ(ink.y >= kCentre.y - 2, c.below);
    EXPECT_EQ(ink.yMax() <= kCentre.y + 2, !c.below);
    EXPECT_NEAR(ink.width, size.x * 100, 8);
  }

  label.text = "one two three";
  Vector2 oneLine = label.preferredSize();
  // At 0.6 of its one-line width the text needs at least two lines, so the height nearly doubles
  // or more.
  label.wrapWidth = 0.6f * oneLine.x;
  Vector2 wrapped = label.preferredSize();
  EXPECT_GT(wrapped.y, 1.9f * oneLine.y);
  EXPECT_LT(wrapped.x, oneLine.x);
}

TEST_F(TextRendererTest, VeryCloseUpTheTextureSizeIsCappedAndDrawnScaled) {
  Camera& camera = MakeCamera();
  TextRenderer& dash = MakeText("-", 1);
  // The view is twice this size high: 750 px / 0.75 units = 1000 px a unit.
  camera.orthographicSize = 0.375f;  // 1000 px a unit
  Step();
  EXPECT_EQ(dash.shownPixelSize(), 1000);
  float wide = Ink().width;
  ASSERT_GT(wide, 100);
  camera.orthographicSize = 0.3125f;  // 1200 px a unit
  Step();
  EXPECT_EQ(dash.shownPixelSize(), TextRenderer::kMaxPixelSize);
  // Only the texture stops growing; on screen the dash still widens by 1200 / 1000.
  EXPECT_NEAR(Ink().width, 1.2f * wide, 4);
}

}  // namespace
