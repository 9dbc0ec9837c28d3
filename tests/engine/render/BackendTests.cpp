#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/drawables/SpriteRenderer.h"

using namespace engine;
using enginetest::RenderTest;

namespace {

SpriteRenderer& AddSprite(const char* picture, Vector2 at, float scale) {
  GameObject& g = GameObject::Create(picture);
  g.transform().SetPosition(at);
  g.transform().SetLocalScale(scale);
  auto& sr = g.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  return sr;
}

// The null backend takes every drawing and changes no pixel.
TEST_F(RenderTest, NullBackendCountsDrawingsAndDrawsNothing) {
  UseBackend(DrawingBackend::Null);
  MakeCamera(Color{0, 0, 1});
  AddSprite("art/red.svg", {0, 0}, 2);
  Step();
  EXPECT_GE(graphics->lastDrawCalls(), 2) << "the clear and the sprite";
  EXPECT_EQ(graphics->lastCoveredPixels(), 0);
  EXPECT_EQ(graphics->ReadPixel(667, 375).a, 0.0f);
}

// Covered pixels are what the frame's drawings cover inside the output, the
// clear included, in units of the whole output.
TEST_F(RenderTest, CoveredPixelsCountWhatEachDrawingCovers) {
  MakeCamera();
  struct Case {
    const char* what;
    Vector2 at;
    float scale;  // the picture is 100 px, one world unit
    double outputs;
  };
  const Case cases[] = {
      {"a sprite as high as the output", {0, 0}, 7.5f, 1 + 750.0 * 750 / (1334.0 * 750)},
      {"half of it past the right edge", {6.67f, 0}, 7.5f, 1 + 375.0 * 750 / (1334.0 * 750)},
      {"wholly off screen", {20, 0}, 7.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer& sr = AddSprite("art/red.svg", c.at, c.scale);
    Step(4);
    EXPECT_NEAR(static_cast<double>(graphics->lastCoveredPixels()) / (1334.0 * 750), c.outputs, 0.01);
    Destroy(&sr.gameObject());
    Step();
  }
}

// Which renderer draws is said once as the device starts, naming how headless
// runs draw, so a log from a player's device or from CI tells them apart.
TEST_F(RenderTest, TheRendererInUseIsLoggedAtStart) {
  const struct {
    DrawingBackend backend;
    const char* how;
  } cases[] = {
      {DrawingBackend::Software, " (our own, off-screen)"},
      {DrawingBackend::Sdl, " (SDL, off-screen)"},
      {DrawingBackend::Null, " (drawing nothing)"},
  };
  for (const auto& c : cases) {
    logLines.clear();
    UseBackend(c.backend);
    int said = 0;
    for (const auto& line : logLines)
      if (line.rfind("Graphics: renderer ", 0) == 0) {
        ++said;
        EXPECT_NE(line.find(c.how), std::string::npos) << line;
      }
    EXPECT_EQ(said, 1) << c.how;
  }
}

}  // namespace
