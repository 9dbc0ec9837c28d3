#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::UiTest;

namespace {

// Columns of one frame, drawn left to right over a grey background; each
// normal column after an additive one shows the mode does not leak.
TEST_F(UiTest, AdditiveImagesAddTheirColourNormalOnesPaintOver) {
  MakeCamera(Color{0.2f, 0.2f, 0.2f, 1});
  GameObject& canvas = MakeCanvas();
  struct Case {
    const char* name;
    const char* picture;  // none: a plain box
    Graphic::BlendMode mode;
    Color color, expected;
  };
  using enum Graphic::BlendMode;
  const Case cases[] = {
      {"plain additive", nullptr, Additive, {0.5f, 0, 0.25f, 1}, {0.7f, 0.2f, 0.45f}},
      {"plain normal after it", nullptr, Normal, {0, 0, 0, 0.5f}, {0.1f, 0.1f, 0.1f}},
      {"additive scaled by alpha", nullptr, Additive, {0.6f, 0, 0, 0.5f}, {0.5f, 0.2f, 0.2f}},
      {"textured additive", "art/white.svg", Additive, {0, 0.4f, 0, 1}, {0.2f, 0.6f, 0.2f}},
      {"same texture normal", "art/white.svg", Normal, {0, 0, 1, 1}, {0, 0, 1}},
      {"additive saturates", nullptr, Additive, {1, 1, 1, 1}, {1, 1, 1}},
  };
  float x = 0;
  for (const Case& c : cases) {
    Image& image = MakeImage(c.name, canvas, {x, 0, 200, 750}, c.color);
    if (c.picture) image.sprite = Sprite(c.picture);
    image.blendMode = c.mode;
    x += 200;
  }
  Step();
  x = 100;
  for (const Case& c : cases) {
    EXPECT_TRUE(NearColor(Pixel({x, 375}), c.expected)) << c.name;
    x += 200;
  }
  EXPECT_TRUE(NearColor(Pixel({1300, 375}), {0.2f, 0.2f, 0.2f}));  // nothing drawn there
}

}  // namespace
