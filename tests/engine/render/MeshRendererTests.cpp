/*
 * Draws a quad cut from a four-colour picture and reads back single pixels to see which part of
 * the picture lands where. One test keeps the quad square and changes the part shown, and the
 * other keeps the whole picture and changes the quad's shape and rotation. Both write the picture
 * to the scratch folder before naming it on the mesh, and call Step before reading, since pixels
 * show the last frame drawn.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/drawables/MeshRenderer.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::RenderTest;

namespace {

const Vector2 kCentre{667, 375};
const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0};

// The camera shows 7.5 units over 750 px, hence 100 px a unit; y is subtracted because screen rows
// count downwards.
Vector2 ScreenOf(Vector2 world) { return {kCentre.x + 100 * world.x, kCentre.y - 100 * world.y}; }

// Four quarters: red top-left, green top-right, blue bottom-left, yellow
// bottom-right, 200 x 200 px.
const char* kQuarters =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
    "<rect width=\"100\" height=\"100\" fill=\"#ff0000\"/>"
    "<rect x=\"100\" width=\"100\" height=\"100\" fill=\"#00ff00\"/>"
    "<rect y=\"100\" width=\"100\" height=\"100\" fill=\"#0000ff\"/>"
    "<rect x=\"100\" y=\"100\" width=\"100\" height=\"100\" fill=\"#ffff00\"/></svg>";

TEST_F(RenderTest, MeshesShowThePartOfThePictureTheirUvsPick) {
  MakeCamera(Color::Black());
  WriteAsset("art/quarters.svg", kQuarters);
  auto& mesh = GameObject::Create("Piece").AddComponent<MeshRenderer>();
  mesh.picture = "art/quarters.svg";
  mesh.SetQuad({-1, -1, 2, 2});
  struct Case {
    const char* what;
    Rect pixels;
    Color centre;
  };
  const Case cases[] = {
      {"top-left quarter", {0, 0, 100, 100}, kRed},
      {"top-right quarter", {100, 0, 100, 100}, kGreen},
      {"bottom-left quarter", {0, 100, 100, 100}, kBlue},
      {"bottom-right quarter", {100, 100, 100, 100}, kYellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mesh.SetPixelRect(c.pixels);
    Step();
    EXPECT_TRUE(NearColor(Pixel(kCentre), c.centre));
    // Ten pixels inside the quad's corner, where a neighbouring quarter would show if the
    // rectangle were too large.
    EXPECT_TRUE(NearColor(Pixel(ScreenOf({0.9f, -0.9f})), c.centre));
    EXPECT_TRUE(NearColor(Pixel(ScreenOf({1.1f, 0})), Color::Black()));
  }
  // The whole picture: corner 3 (top-left of the quad) shows the top-left.
  mesh.uv = {0, 0, 1, 1};
  // Half alpha over the black background halves each channel, so red reads 0.5.
  mesh.color = Color(1, 1, 1, 0.5f);
  Step();
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({-0.5f, 0.5f})), {0.5f, 0, 0}));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({0.5f, -0.5f})), {0.5f, 0.5f, 0}));
}

// A quad of any shape: a trapezoid narrowing to the top, turned with its
// object, still maps its corners to the picture's.
TEST_F(RenderTest, MeshQuadsNeedNotBeRectangles) {
  MakeCamera(Color::Black());
  WriteAsset("art/quarters.svg", kQuarters);
  auto& mesh = GameObject::Create("Trapezoid").AddComponent<MeshRenderer>();
  mesh.picture = "art/quarters.svg";
  // Corners run bottom-left, bottom-right, top-right, top-left.
  mesh.corners = {{{-2, -1}, {2, -1}, {1, 1}, {-1, 1}}};
  Step();
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({-1.5f, -0.8f})), kBlue));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({1.5f, -0.8f})), kYellow));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({-0.5f, 0.8f})), kRed));
  // At y 0.8 the slanted left edge is at x -1.1, so -1.5 lies outside.
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({-1.5f, 0.8f})), Color::Black()));
  mesh.transform().SetRotation(180);
  Step();
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({1.5f, 0.8f})), kBlue));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({0.5f, -0.8f})), kRed));
}

}  // namespace
