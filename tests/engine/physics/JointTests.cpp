// SpringJoint2D: pulling towards a world point or another body, letting go,
// and breaking.
#include "engine/physics/SpringJoint2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::SpringJoint2D;
using engine::Vector2;

// Gravity is off, so the spring is the only thing that can change the hero's velocity.
TEST_F(PhysicsTest, ASpringPullsTowardsItsAnchorUntilDisabled) {
  GameObject& hero = Ball("Hero", {0, 0});
  Body(hero).SetGravityScale(0);
  auto& spring = hero.AddComponent<SpringJoint2D>();
  spring.SetConnectedAnchor({5, 0});
  // A rest length of 0 draws the hero right onto the anchor point.
  spring.SetDistance(0);
  spring.SetFrequency(1);
  spring.SetDampingRatio(0.2f);
  EXPECT_TRUE(spring.isConnected());
  Step(10);
  EXPECT_GT(Pos(hero).x, 1.5f);
  EXPECT_NEAR(Pos(hero).y, 0, 1e-4f);
  EXPECT_GT(Body(hero).velocity().x, 0);

  spring.SetEnabled(false);
  EXPECT_FALSE(spring.isConnected());
  // One step passes before the velocity is sampled, so the comparison covers only steps taken
  // without the spring.
  Step();
  const Vector2 v = Body(hero).velocity();
  Step(10);
  EXPECT_NEAR(Body(hero).velocity().x, v.x, 1e-5f);  // nothing pulls any more

  spring.SetEnabled(true);
  Step(5);
  // Holds because the hero has coasted on in the meantime and the spring, once back, slows it
  // instead of speeding it up.
  EXPECT_LT(Body(hero).velocity().x, v.x);
}

TEST_F(PhysicsTest, ASpringBetweenBodiesDrawsThemTogetherAndLetsGoWhenOneIsDestroyed) {
  GameObject& a = Ball("A", {0, 0});
  GameObject& b = Ball("B", {4, 0});
  Body(a).SetGravityScale(0);
  Body(b).SetGravityScale(0);
  auto& spring = a.AddComponent<SpringJoint2D>();
  spring.SetConnectedBody(&Body(b));
  spring.SetDistance(1);
  spring.SetFrequency(2);
  spring.SetDampingRatio(1);
  Step(100);
  EXPECT_NEAR(Pos(b).x - Pos(a).x, 1, 0.05f);
  // The pulls are equal and opposite, so the sum of the positions stays 0 + 4 while the gap
  // shrinks from 4 to 1: about 1.5 and 2.5.
  EXPECT_NEAR(Pos(a).x + Pos(b).x, 4, 1e-3f);  // equal masses meet in the middle

  engine::Destroy(b);
  // The spring sits on the surviving body, so it can still be asked after the other one is gone.
  Step(2);
  EXPECT_FALSE(spring.isConnected());
  EXPECT_EQ(spring.connectedBody(), nullptr);
}

TEST_F(PhysicsTest, ASpringPulledPastItsBreakForceBreaks) {
  GameObject& hero = Ball("Hero", {0, 0});
  auto& spring = hero.AddComponent<SpringJoint2D>();
  spring.SetConnectedAnchor({0, 3});
  spring.SetDistance(0);
  spring.SetFrequency(3);
  // Breaking destroys the component, so from here on the test watches it through a handle and not
  // the reference.
  engine::Handle<SpringJoint2D> handle(spring);
  spring.SetBreakForce(5000);
  Step(20);
  EXPECT_TRUE(handle);  // weak pulls hold
  // The hero is still held up against gravity, so lowering the limit is enough to break the spring
  // without any stronger pull.
  handle->SetBreakForce(0.5f);
  Step(2);
  EXPECT_FALSE(handle);
  const float y = Pos(hero).y;
  Step(10);
  EXPECT_LT(Pos(hero).y, y);  // falling freely now
}

}  // namespace
}  // namespace enginetest
