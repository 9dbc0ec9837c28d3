#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;
using Mode = AnimationCurve::WrapMode;

namespace {

TEST(AnimationCurve, EvaluatesEachInterpolationAndWrapMode) {
  AnimationCurve loop = AnimationCurve::Linear(0, 0, 2, 4);
  loop.preWrapMode = loop.postWrapMode = Mode::Loop;
  AnimationCurve pingPong = AnimationCurve::Linear(0, 0, 2, 4);
  pingPong.postWrapMode = Mode::PingPong;
  AnimationCurve steps = AnimationCurve::Step({{0, 1}, {1, 5}, {2, 9}});
  AnimationCurve tangents({{0, 0, 0, 0}, {1, 1, 0, 0}});  // flat both ends: smoothstep
  struct Case {
    const char* what;
    const AnimationCurve& curve;
    float t, expected;
  };
  const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
  const AnimationCurve easeInOut = AnimationCurve::EaseInOut();
  const AnimationCurve easeIn = AnimationCurve::EaseIn(0, 0, 2, 8);
  const AnimationCurve easeOut = AnimationCurve::EaseOut();
  const AnimationCurve constant = AnimationCurve::Constant(0, 5, 3);
  const AnimationCurve empty;
  const Case cases[] = {
      {"linear inside", linear, 2, 15},
      {"linear clamps before", linear, -4, 10},
      {"linear clamps after", linear, 9, 20},
      {"ease in-out is smoothstep at a quarter", easeInOut, 0.25f, 0.15625f},
      {"ease in-out passes the middle", easeInOut, 0.5f, 0.5f},
      {"explicit flat tangents", tangents, 0.75f, 0.84375f},
      {"ease in is t squared", easeIn, 1, 2},
      {"ease out is its mirror", easeOut, 0.25f, 0.4375f},
      {"step holds the earlier key", steps, 1.99f, 5},
      {"step on a key takes it", steps, 2, 9},
      {"constant", constant, 2.5f, 3},
      {"loop after the end", loop, 5, 2},
      {"loop before the start", loop, -0.5f, 3},
      {"ping-pong comes back", pingPong, 3.5f, 1},
      {"no keys", empty, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f);
  }
}

TEST(AnimationCurve, AutomaticTangentsPassThroughKeysWithoutOvershoot) {
  AnimationCurve c = AnimationCurve::Smooth({{0, 0}, {1, 10}, {2, 4}, {3, 8}});
  for (const Keyframe& k : c.keys()) EXPECT_NEAR(c.Evaluate(k.time), k.value, 1e-5f);
  // The peak at t = 1 stays the highest point, and the rising middle key
  // (t = 2 is a dip) gives no dip below it either.
  for (float t = 0; t <= 3; t += 0.01f) {
    EXPECT_LE(c.Evaluate(t), 10 + 1e-4f) << t;
    if (t > 1) {
      EXPECT_GE(c.Evaluate(t), 4 - 1e-4f) << t;
    }
  }
  // A monotonic run gets a slope, not a flat spot: the curve keeps rising.
  AnimationCurve rise = AnimationCurve::Smooth({{0, 0}, {1, 1}, {2, 3}});
  EXPECT_GT(rise.Evaluate(1.05f), rise.Evaluate(0.95f) + 0.1f);
  // Keys added out of order land in time order with their neighbours re-smoothed.
  AnimationCurve added;
  added.AddKey(2, 3);
  added.AddKey(0, 0);
  EXPECT_EQ(added.AddKey(1, 1), 1);
  EXPECT_EQ(added.keys()[0].time, 0);
  EXPECT_NEAR(added.keys()[1].outTangent, 1.5f, 1e-5f);
  EXPECT_NEAR(added.Evaluate(1.05f), rise.Evaluate(1.05f), 1e-5f);
}

}  // namespace
