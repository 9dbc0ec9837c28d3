#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/drawables/LineRenderer.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::RenderTest;

namespace {

const Vector2 kCentre{667, 375};
const Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// Screen pixel of a world point (camera at the origin, 100 px a unit).
Vector2 ScreenOf(Vector2 world) { return {kCentre.x + 100 * world.x, kCentre.y - 100 * world.y}; }

LineRenderer& MakeLine(std::vector<Vector2> points) {
  auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
  line.SetPositions(std::move(points));
  return line;
}

// Width and colour run from start to end along the line.
TEST_F(RenderTest, LineWidthAndColourFollowTheLength) {
  MakeCamera(Color::Black());
  LineRenderer& line = MakeLine({{-2, 0}, {2, 0}});
  line.startWidth = 0.4f;
  line.endWidth = 0.8f;
  line.SetColors(kRed, kBlue);
  Step();
  struct Probe {
    float x;           // world
    float halfPixels;  // half the width there
  };
  for (Probe p : {Probe{-1.5f, 22.5f}, Probe{1.5f, 37.5f}}) {
    SCOPED_TRACE(p.x);
    Vector2 s = ScreenOf({p.x, 0});
    EXPECT_FALSE(NearColor(Pixel({s.x, s.y - p.halfPixels + 3}), Color::Black()));
    EXPECT_FALSE(NearColor(Pixel({s.x, s.y + p.halfPixels - 3}), Color::Black()));
    EXPECT_TRUE(NearColor(Pixel({s.x, s.y - p.halfPixels - 3}), Color::Black()));
    EXPECT_TRUE(NearColor(Pixel({s.x, s.y + p.halfPixels + 3}), Color::Black()));
  }
  // A quarter of the way it is three quarters red.
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({-1, 0})), {0.75f, 0, 0.25f}));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({1, 0})), {0.25f, 0, 0.75f}));
  // The multiplier scales every width; nothing beyond the ends.
  line.widthMultiplier = 0.5f;
  Step();
  EXPECT_TRUE(NearColor(Pixel({ScreenOf({-1.5f, 0}).x, ScreenOf({0, 0}).y - 15}), Color::Black()));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({-2.1f, 0})), Color::Black()));
}

// A right-angle corner is rounded on its outer side (not mitred).
TEST_F(RenderTest, LineCornersAreRoundedOnTheOuterSide) {
  MakeCamera(Color::Black());
  LineRenderer& line = MakeLine({{-1, 0}, {0, 0}, {0, 1}});
  line.SetWidth(0.4f);
  struct Case {
    bool round;
    bool innerRound;  // (0.12, -0.12): inside the rounding
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.round);
    line.roundCorners = c.round;
    Step();
    EXPECT_EQ(!NearColor(Pixel(ScreenOf({0.12f, -0.12f})), Color::Black()), c.innerRound);
    EXPECT_TRUE(NearColor(Pixel(ScreenOf({0.18f, -0.18f})), Color::Black()));  // a mitre would reach here
    EXPECT_TRUE(NearColor(Pixel(ScreenOf({-0.5f, 0.15f})), Color::White()));
    EXPECT_TRUE(NearColor(Pixel(ScreenOf({0.15f, 0.5f})), Color::White()));
  }
  // A loop closes back to the start; caps round the open ends.
  line.loop = true;
  Step();
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({-0.5f, 0.5f})), Color::White()));  // on the closing diagonal
  line.loop = false;
  line.roundCaps = true;
  Step();
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({-1.12f, 0})), Color::White()));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({0, 1.12f})), Color::White()));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({-1.25f, 0})), Color::Black()));
}

// Points in the object's space move with it; widths stay in world units.
TEST_F(RenderTest, LineInLocalSpaceFollowsItsObject) {
  MakeCamera(Color::Black());
  LineRenderer& line = MakeLine({{-0.5f, 0}, {0.5f, 0}});
  line.SetWidth(0.2f);
  line.useWorldSpace = false;
  line.transform().SetPosition({3, 1});
  line.transform().SetLocalScale(2);
  Step();
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({3.9f, 1})), Color::White()));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({3, 1.08f})), Color::White()));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({3, 1.14f})), Color::Black()));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({0, 0})), Color::Black()));
}

}  // namespace
