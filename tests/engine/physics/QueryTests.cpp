// Physics2D queries, edge lines rebuilt at run time, and colliders as touch targets.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace enginetest {
namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vector2;

// Looks the collider up by its base class, so it works for any shape. The result is null if the
// object has none.
Collider2D* ShapeOf(GameObject& g) { return g.GetComponent<Collider2D>(); }

// Three walls stand in a row along the x axis, with near faces at 1.5, 3.5 and 5.
TEST_F(PhysicsTest, RaycastsFindTheNearestOrEveryColliderThroughTheLayerMask) {
  GameObject& near = Wall("Near", {2, 0}, {1, 1});
  GameObject& mid = Wall("Mid", {4, 0}, {1, 1});
  mid.layer = 8;
  GameObject& far = Wall("Far", {6, 0}, {1, 1});
  far.transform().SetLocalScale(2);  // spans 5 to 7

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.get(), ShapeOf(near));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  // Only Mid is on layer 8, so the ray passes through Near and reports what lies behind it.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, LayerMask::Of(8)).collider.get(), ShapeOf(mid));
  // A range of 1.4 ends just short of the face at 1.5.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
  // A direction of zero length finds nothing.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));

  struct Case {
    float distance;
    uint32_t mask;
    std::vector<std::pair<GameObject*, float>> expected;
  };
  // Hits must come sorted by distance. A range of 4 reaches Mid at 3.5 but not Far at 5, and a
  // mask of layer 0 leaves out Mid.
  for (const Case& c : {Case{Physics2D::kInfinity, Physics2D::AllLayers, {{&near, 1.5f}, {&mid, 3.5f}, {&far, 5}}},
                        Case{4, Physics2D::AllLayers, {{&near, 1.5f}, {&mid, 3.5f}}},
                        Case{Physics2D::kInfinity, LayerMask::Of(0), {{&near, 1.5f}, {&far, 5}}}}) {
    SCOPED_TRACE(c.distance);
    const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, c.distance, c.mask);
    ASSERT_EQ(hits.size(), c.expected.size());
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i].collider.get(), ShapeOf(*c.expected[i].first));
      EXPECT_NEAR(hits[i].distance, c.expected[i].second, 1e-4f);
    }
  }

  // Starting inside a collider hits it at once; triggers can be left out.
  hit = Physics2D::Raycast({2, 0}, {1, 0});
  EXPECT_EQ(hit.collider.get(), ShapeOf(near));
  EXPECT_EQ(hit.distance, 0);
  // There is no surface crossing to take a normal from, so it is the ray's direction reversed.
  EXPECT_EQ(hit.normal, Vector2(-1, 0));
  ShapeOf(near)->SetIsTrigger(true);
  // A static setting, so it applies to the queries that follow and not just to one call.
  Physics2D::queriesHitTriggers = false;
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider.get(), ShapeOf(mid));
}

// Uses plain TEST because layer names need no runtime.
TEST(LayerMaskTest, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  LayerMask::SetLayerName(8, "Walls");
  EXPECT_EQ(LayerMask::LayerToName(8), "Walls");
  // Unknown names add no bits: Walls gives 256 and UI gives 32, so the mask is 288.
  EXPECT_EQ(LayerMask::GetMask({"Walls", "UI", "Nowhere"}), (1u << 8) | (1u << 5));
  EXPECT_EQ(LayerMask::Of(31), 1u << 31);
  // Shifting a 32-bit value by 32 is undefined in C++, so layers out of range have to be caught
  // and give an empty mask.
  EXPECT_EQ(LayerMask::Of(32), 0u);
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(PhysicsTest, CircleAndBoxCastsStopAtTheNearestWall) {
  GameObject& a = Wall("A", {3, 0}, {1, 4});
  GameObject& b = Wall("B", {6, 0}, {1, 4});
  struct Case {
    const char* what;
    RaycastHit2D hit;
    float distance;
  };
  // Distance from the centre of a unit square to its corner, about 0.707. Turned by 45 degrees,
  // the box leads with that corner.
  const float halfDiagonal = std::sqrt(0.5f);
  // A's near face is at x 2.5. A radius or half-width of 0.5 stops at 2.0, the turned box at about
  // 1.793, and the circle starting at 2.6 already overlaps, so it travels 0.
  for (const Case& c : {
           Case{"circle", Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}), 2.0f},
           Case{"box", Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}), 2.0f},
           Case{"turned box", Physics2D::BoxCast({0, 0}, {1, 1}, 45, {1, 0}), 2.5f - halfDiagonal},
           Case{"started inside", Physics2D::CircleCast({2.6f, 0}, 0.5f, {1, 0}), 0},
       }) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.hit);
    EXPECT_EQ(c.hit.collider.get(), ShapeOf(a));
    EXPECT_NEAR(c.hit.distance, c.distance, 0.02f);  // Box2D keeps a skin of 0.01 round its shapes
    // The centroid is the shape's centre at the hit, that is the start plus the distance. Wrapping
    // the text in std::string compares characters and not pointers.
    EXPECT_NEAR(c.hit.centroid.x, (c.what == std::string("started inside") ? 2.6f : 0) + c.hit.distance, 1e-4f);
    EXPECT_NEAR(c.hit.normal.x, -1, 1e-3f);
    EXPECT_NEAR(c.hit.normal.y, 0, 1e-3f);
  }
  // The point lies on the wall's face, half a unit ahead of the centroid.
  EXPECT_NEAR(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}).point.x, 2.5f, 0.02f);
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.5f, {0, 1}));
  // The box would need to travel 2.0 to touch, so 1.5 is too short.
  EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 1.5f));
  EXPECT_FALSE(Physics2D::BoxCast({0, 3}, {1, 1}, 0, {1, 0}));  // passes over both

  const auto all = Physics2D::CircleCastAll({0, 0}, 0.5f, {1, 0});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider.get(), ShapeOf(a));
  EXPECT_EQ(all[1].collider.get(), ShapeOf(b));
  // B's face is at 5.5, less the radius of 0.5. The cast carries on past A to reach it.
  EXPECT_NEAR(all[1].distance, 5.0f, 0.02f);
}

TEST_F(PhysicsTest, OverlapsFindCollidersNearestFirstWhereTheyAreNow) {
  GameObject& back = Wall("Back", {0, 0}, {2, 2});
  // Depth decides the order for overlaps: lower z is nearer, so Front at -1 comes before Back at
  // 1.
  back.transform().SetLocalPosition({0, 0, 1});
  GameObject& front = Wall("Front", {0, 0}, {1, 1});
  front.transform().SetLocalPosition({0, 0, -1});
  ShapeOf(front)->SetIsTrigger(true);
  GameObject& coin = Make("Coin", {3, 0});
  coin.layer = 8;
  coin.AddComponent<engine::CircleCollider2D>(0.5f);

  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), ShapeOf(front));
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{ShapeOf(front), ShapeOf(back)}));
  // x 0.8 is outside Front, which ends at 0.5, but inside Back, which ends at 1.
  EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), ShapeOf(back));
  EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 0}), nullptr);
  // The coin's left edge is at 2.5. From 2.3 a radius of 0.25 reaches 2.55 and finds it; 0.15
  // reaches only 2.45.
  EXPECT_EQ(Physics2D::OverlapCircle({2.3f, 0}, 0.25f), ShapeOf(coin));
  EXPECT_EQ(Physics2D::OverlapCircle({2.3f, 0}, 0.15f), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({2.3f, 0}, 0.25f, ~LayerMask::Of(8)), nullptr);
  // The box spans y 0.4 to 1.6 and so dips just below the coin's top at 0.5.
  EXPECT_EQ(Physics2D::OverlapBox({3, 1}, {1, 1.2f}, 0), ShapeOf(coin));
  EXPECT_EQ(Physics2D::OverlapBoxAll({1.5f, 0}, {4, 0.5f}, 0).size(), 3u);
  Physics2D::queriesHitTriggers = false;
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), ShapeOf(back));

  // Moved by code, found at its new place before any step.
  coin.transform().SetPosition(Vector2{10, 0});
  // No Step has run since the move, so the query itself has to take the new transform into
  // account.
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), ShapeOf(coin));
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(PhysicsTest, EdgeLinesCollideOnBothSidesAndCanBeRedrawn) {
  GameObject& line = Make("Line", {0, 0});
  auto& edge = line.AddComponent<engine::EdgeCollider2D>(std::vector<Vector2>{{-5, 0}, {5, 0}});
  RaycastHit2D down = Physics2D::Raycast({0, 5}, {0, -1});
  ASSERT_TRUE(down);
  EXPECT_NEAR(down.distance, 5, 1e-4f);
  EXPECT_NEAR(down.normal.y, 1, 1e-4f);
  RaycastHit2D up = Physics2D::Raycast({0, -5}, {0, 1});
  ASSERT_TRUE(up);
  // The normal faces the side the ray came from, so the same line gives the opposite normal from
  // below.
  EXPECT_NEAR(up.normal.y, -1, 1e-4f);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);  // a line has no inside

  edge.SetPoints({{-5, -2}, {5, -2}});
  EXPECT_NEAR(Physics2D::Raycast({0, 5}, {0, -1}).distance, 7, 1e-4f);

  // A ball resting on the line stays in contact while the line grows points.
  GameObject& ball = Ball("Ball", {1, -1.5f});
  auto& log = ball.AddComponent<ContactLog>();
  Step(60);
  EXPECT_NEAR(Pos(ball).y, -1.75f, 0.02f);
  ASSERT_EQ(log.collisionEnter, 1);
  // The new points trace the same line, so the surface under the ball is unchanged. Rebuilding the
  // shapes must not show up as an exit and a second enter.
  edge.SetPoints({{-5, -2}, {0, -2}, {2.5f, -2}, {5, -2}});
  Step(5);
  EXPECT_EQ(log.collisionEnter, 1);
  EXPECT_EQ(log.collisionExit, 0);
  // Four points in an open chain make three edges.
  EXPECT_EQ(edge.edgeCount(), 3);
  // Taken away from under it, the contact ends.
  edge.SetPoints({{-5, -4}, {5, -4}});
  Step();
  EXPECT_EQ(log.collisionExit, 1);

  // From below, the line stops a ball thrown up at it.
  GameObject& rising = Ball("Rising", {-3, -6});
  Body(rising).SetGravityScale(0);
  Body(rising).SetVelocity({0, 5});
  // 40 steps at speed 5 would carry the ball 4 units, up to y -2. The line at -4 holds its centre
  // near -4.25.
  Step(40);
  EXPECT_LT(Pos(rising).y, -4.2f);
}

TEST_F(PhysicsTest, CollidersAreWorldTouchTargets) {
  GameObject& box = Make("Box", {1, 1});
  box.transform().SetRotation(45);
  box.transform().SetLocalScale(engine::Vector3(2, 1, 1));
  auto& boxShape = box.AddComponent<engine::BoxCollider2D>();
  const engine::Affine2D& m = box.transform().localToWorldMatrix();
  EXPECT_EQ(boxShape.hitSpace(), engine::Hittable::Space::World);
  // Test points are given in the box's own space and mapped to the world. There it spans -0.5 to
  // 0.5, so 0.45 is inside and 0.6 outside whatever the rotation and scale.
  EXPECT_TRUE(boxShape.HitTest(m.Apply({0.45f, 0})));
  EXPECT_FALSE(boxShape.HitTest(m.Apply({0, 0.6f})));

  GameObject& round = Make("Round", {10, 0});
  round.transform().SetLocalScale(engine::Vector3(1, 3, 1));
  auto& circle = round.AddComponent<engine::CircleCollider2D>(0.5f);
  circle.SetIsTrigger(true);  // triggers are touchable too
  // A circle stays round under uneven scale and takes the larger factor: 0.5 times 3 is 1.5, so it
  // ends at x 11.5 although x is not scaled.
  EXPECT_TRUE(circle.HitTest({11.4f, 0}));
  EXPECT_FALSE(circle.HitTest({11.6f, 0}));

  GameObject& cup = Make("Cup", {20, 0});
  auto& u = cup.AddComponent<engine::PolygonCollider2D>(
      std::vector<Vector2>{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  // The points test the left arm, the floor and the hollow of the cup in turn. A test against the
  // convex hull would wrongly accept the last one.
  EXPECT_TRUE(u.HitTest({20.5f, 2}));
  EXPECT_TRUE(u.HitTest({21.5f, 0.5f}));
  EXPECT_FALSE(u.HitTest({21.5f, 2}));

  GameObject& line = Make("Line", {0, 0});
  auto& edge = line.AddComponent<engine::EdgeCollider2D>();
  EXPECT_FALSE(edge.HitTest({0, 0}));

  // Nearer objects (lower z) come first; a rule from the drawing side wins.
  box.transform().SetLocalPosition({1, 1, -2});
  round.transform().SetLocalPosition({10, 0, 3});
  // The order value grows as z falls, so the box at -2 beats the circle at 3.
  EXPECT_GT(boxShape.hitOrder(), circle.hitOrder());
  // The rule is asked first; returning nullopt falls back to the order by depth, as happens for
  // the box.
  engine::Collider2D::SetHitOrderRule([](const Collider2D& c) -> std::optional<int64_t> {
    if (c.name() == "Round") return 1'000'000;
    return std::nullopt;
  });
  EXPECT_EQ(circle.hitOrder(), 1'000'000);
  EXPECT_LT(boxShape.hitOrder(), circle.hitOrder());
  // The rule is static and would otherwise stay in force for later tests in the same process.
  engine::Collider2D::SetHitOrderRule(nullptr);
  boxShape.SetEnabled(false);
  EXPECT_FALSE(boxShape.hitEnabled());
}

}  // namespace
}  // namespace enginetest
