/*
 * Checks the conversions between window pixels, design coordinates and world units at several
 * window shapes, and which camera Camera::main() returns. Each size is applied through Resize
 * before anything is measured. Fixed expected numbers pin the scale, and mapping points there and
 * back shows that the two directions undo each other.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

using namespace engine;
using enginetest::RenderTest;

namespace {

// The camera keeps its height in world units and widens with the window.
TEST_F(RenderTest, CameraMapsScreenAndWorldAtEveryAspect) {
  Camera& cam = MakeCamera();
  cam.transform().SetPosition({2, 1, -10});
  struct Case {
    int width, height;
    float visibleWidth;
  };
  // The visible width is 7.5 times the aspect: 7.5 * 1334 / 750 = 13.34, and 7.5 * 2400 / 750 =
  // 24.
  for (const Case& c : {Case{1334, 750, 13.34f}, Case{1000, 1000, 7.5f}, Case{2400, 750, 24.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    graphics->Resize(c.width, c.height);
    Rect view = cam.visibleWorldRect();
    EXPECT_NEAR(view.height, 7.5f, 1e-4f);
    EXPECT_NEAR(view.width, c.visibleWidth, 1e-3f);
    EXPECT_NEAR(view.center().x, 2, 1e-4f);
    // The window's centre is the camera's position; its top-left corner is
    // the view's top-left.
    Vector2 centre = cam.ScreenToWorldPoint({c.width / 2.0f, c.height / 2.0f});
    EXPECT_NEAR(centre.x, 2, 1e-4f);
    EXPECT_NEAR(centre.y, 1, 1e-4f);
    Vector2 topLeft = cam.ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(topLeft.x, view.x, 1e-3f);
    // World y grows upwards and screen y downwards, so screen row 0 meets the view's largest y.
    EXPECT_NEAR(topLeft.y, view.yMax(), 1e-3f);
    for (Vector2 world : {Vector2{0, 0}, Vector2{-3.5f, 2.25f}, Vector2{7, -1}}) {
      Vector2 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(world));
      EXPECT_NEAR(back.x, world.x, 1e-3f);
      EXPECT_NEAR(back.y, world.y, 1e-3f);
      Vector2 viaDesign = cam.DesignToWorldPoint(cam.WorldToDesignPoint(world));
      EXPECT_NEAR(viaDesign.x, world.x, 1e-3f);
      EXPECT_NEAR(viaDesign.y, world.y, 1e-3f);
    }
  }
}

TEST_F(RenderTest, MainCameraPrefersTheTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& other = GameObject::Create("Other");
  Camera& untagged = other.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &untagged);
  Camera& tagged = MakeCamera();
  EXPECT_EQ(Camera::main(), &tagged);
  // An inactive camera is passed over even when it was preferred before, so the untagged one is
  // returned again.
  tagged.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &untagged);
}

TEST_F(RenderTest, DesignCoordinatesFollowTheCanvasScale) {
  struct Case {
    int width, height;
    float scale;
    Vector2 canvas;
  };
  // The scale is the smaller of width / 1334 and height / 750, and the canvas is the window
  // divided by it: 1000 x 1000 gives the smaller of 0.75 and 1.33, so a canvas of 1334 x 1334.
  for (const Case& c : {Case{1334, 750, 1, {1334, 750}}, Case{2668, 1500, 2, {1334, 750}},
                        Case{1000, 1000, 1000 / 1334.0f, {1334, 1334}}, Case{3000, 750, 1, {3000, 750}}}) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    graphics->Resize(c.width, c.height);
    EXPECT_NEAR(graphics->designScale(), c.scale, 1e-4f);
    EXPECT_NEAR(graphics->canvasSize().x, c.canvas.x, 0.05f);
    EXPECT_NEAR(graphics->canvasSize().y, c.canvas.y, 0.05f);
    Vector2 screen = graphics->DesignToScreen({667, 375});
    EXPECT_NEAR(screen.x, 667 * c.scale, 1e-2f);
    Vector2 back = graphics->ScreenToDesign(screen);
    EXPECT_NEAR(back.x, 667, 1e-3f);
    EXPECT_NEAR(back.y, 375, 1e-3f);
  }
}

}  // namespace
