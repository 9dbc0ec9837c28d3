// Rigidbody2D: gravity, moves, constraints, teleports, compound bodies, and
// bodies following their objects into other scenes.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;
using engine::SceneManager;
using engine::Vector2;

// Gravity scale belongs to the body and gravity to the scene: the speed follows their product,
// while the scene's own value reads back unscaled.
TEST_F(PhysicsTest, BodiesFallWithTheSceneGravityTimesTheirScale) {
  EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
  struct Case {
    float scale;
    float gravity;
  };
  for (Case c : {Case{1, -9.81f}, Case{0, -9.81f}, Case{2, -9.81f}, Case{1, 4.0f}}) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + " gravity " + std::to_string(c.gravity));
    // Rebuilds the fixture so that each case starts with a fresh world. The calls stay paired,
    // because gtest runs SetUp before the body and TearDown after it.
    TearDown();
    SetUp();
    Physics2D::SetGravity({0, c.gravity});
    GameObject& ball = Ball("Ball", {0, 0});
    Body(ball).SetGravityScale(c.scale);
    Step(50);
    // Box2D's integration: v += a dt, then x += v dt, 50 steps of 0.02 s.
    const float a = c.gravity * c.scale;
    EXPECT_NEAR(Body(ball).velocity().y, a * 1.0f, 1e-3f);
    // The speed is updated before the position, so step n adds n * a * 0.02 * 0.02, and 1 to 50
    // sum to 50 * 51 / 2 = 1275. That gives 0.51 * a, or about -5.003 at scale 1, not the 0.5 * a
    // of the exact formula.
    EXPECT_NEAR(Pos(ball).y, a * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(Pos(ball).x, 0, 1e-6f);
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, c.gravity));
  }
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesInOneStepAndStops) {
  GameObject& lift = Make("Lift", {0, 0});
  Rigidbody2D& rb = lift.AddComponent<Rigidbody2D>();
  rb.SetBodyType(RigidbodyType2D::Kinematic);
  lift.AddComponent<engine::BoxCollider2D>();
  // A short move goes by velocity; one longer than a step may travel is a jump.
  for (Vector2 target : {Vector2{1, 1.5f}, Vector2{-4, 6}}) {
    // The first move is about 1.8 units long and the second about 6.7, on either side of the 2
    // units that Box2D allows per step by default.
    rb.MovePosition(target);
    EXPECT_NE(Pos(lift), target);  // nothing moves before the step
    Step();
    EXPECT_NEAR(Pos(lift).x, target.x, 1e-4f);
    EXPECT_NEAR(Pos(lift).y, target.y, 1e-4f);
    // A velocity left over from the move would carry the lift past its target during the three
    // steps that follow.
    EXPECT_EQ(rb.velocity(), Vector2(0, 0));
    Step(3);
    EXPECT_NEAR(Pos(lift).x, target.x, 1e-4f);
    EXPECT_NEAR(Pos(lift).y, target.y, 1e-4f);
  }
}

TEST_F(PhysicsTest, DynamicMovePositionIsStoppedByWhatIsInTheWay) {
  Wall("Wall", {2, 0}, {0.2f, 2});
  GameObject& car = Make("Car", {0, 0});
  Rigidbody2D& rb = car.AddComponent<Rigidbody2D>();
  rb.SetGravityScale(0);
  car.AddComponent<engine::BoxCollider2D>(Vector2{0.5f, 0.5f});
  // Unhindered, 40 moves of 0.1 would take the car to x = 4, well beyond the wall. Each target is
  // set from the current position, so the car keeps pushing by 0.1 after it is blocked.
  for (int i = 0; i < 40; ++i) {
    rb.MovePosition({Pos(car).x + 0.1f, 0});
    Step();
  }
  // The wall's face is at 1.9 and the car is 0.5 wide.
  EXPECT_GT(Pos(car).x, 1.55f);
  // Touching the wall puts the car's centre at 1.9 - 0.25 = 1.65; the bounds leave room for the
  // solver's tolerance.
  EXPECT_LT(Pos(car).x, 1.67f);
}

TEST_F(PhysicsTest, FrozenAxesHoldWhileTheRestMoves) {
  struct Case {
    RigidbodyConstraints2D freeze;
    bool x, y, turn;  // what is expected to change
  };
  // The None case is the control: it shows that this setup really changes x, y and rotation when
  // nothing is frozen.
  for (Case c : {Case{RigidbodyConstraints2D::FreezePositionX, false, true, true},
                 Case{RigidbodyConstraints2D::FreezePositionY, true, false, true},
                 Case{RigidbodyConstraints2D::FreezeRotation, true, true, false},
                 Case{RigidbodyConstraints2D::None, true, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.freeze));
    TearDown();
    SetUp();
    // A slope would push the box sideways and turn it.
    GameObject& slope = Wall("Slope", {0, -1}, {10, 0.5f});
    slope.transform().SetRotation(30);
    GameObject& box = Make("Box", {0, 1});
    Rigidbody2D& rb = box.AddComponent<Rigidbody2D>();
    box.AddComponent<engine::BoxCollider2D>(Vector2{0.5f, 0.5f});
    rb.SetConstraints(c.freeze);
    rb.SetVelocity({1, 0});
    rb.SetAngularVelocity(90);
    Step(60);
    // Comparing two bools checks both directions: a frozen axis must stay within the tolerance and
    // a free one must leave it.
    EXPECT_EQ(std::fabs(Pos(box).x) > 1e-3f, c.x);
    EXPECT_EQ(std::fabs(Pos(box).y - 1) > 1e-3f, c.y);
    EXPECT_EQ(std::fabs(box.transform().rotation()) > 0.1f, c.turn);
  }
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  GameObject& ball = Ball("Ball", {0, 0});
  Step(10);
  const Vector2 v = Body(ball).velocity();
  ball.transform().SetPosition(Vector2{5, 5});
  Step();
  EXPECT_NEAR(Pos(ball).x, 5, 1e-5f);
  // The step after the teleport still applies gravity, and moves the ball with the updated speed.
  // Ten steps of falling give about -1.962, the next makes it -2.158, so y ends near 5 - 0.043.
  EXPECT_NEAR(Pos(ball).y, 5 + (v.y - 9.81f * 0.02f) * 0.02f, 1e-4f);
  EXPECT_NEAR(Body(ball).velocity().y, v.y - 9.81f * 0.02f, 1e-4f);
  // Setting the body's position moves the transform at once.
  Body(ball).SetPosition({-3, 1});
  EXPECT_EQ(Pos(ball), Vector2(-3, 1));
}

TEST_F(PhysicsTest, CollidersBelowABodyAreItsShapesAndReportToIt) {
  Wall("Floor", {0, -0.5f}, {20, 1});
  GameObject& cart = Make("Cart", {0, 3});
  // Without rotation the cart lands level, so both wheels touch the floor and stay at the cart's
  // height.
  cart.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
  auto& cartLog = cart.AddComponent<ContactLog>();
  for (float x : {-1.0f, 1.0f}) {
    GameObject& wheel = GameObject::Create("Wheel", &cart.transform());
    wheel.transform().SetLocalPosition(Vector2{x, 0});
    wheel.AddComponent<engine::BoxCollider2D>(Vector2{0.5f, 0.5f});
  }
  EXPECT_EQ(Body(cart).attachedColliderCount(), 2);
  Step(100);
  // The floor is centred at -0.5 and 1 high, so its top is at y = 0; a wheel 0.5 high rests with
  // its centre at 0.25.
  EXPECT_NEAR(Pos(cart).y, 0.25f, 0.03f);
  EXPECT_EQ(cartLog.collisionEnter, 2);  // one per wheel, delivered to the body's object
  for (engine::Transform* t : cart.transform().children()) EXPECT_NEAR(t->position().y, Pos(cart).y, 1e-5f);

  // Without the body the wheels stay where they are as static colliders.
  engine::Destroy(cart.GetComponent<Rigidbody2D>());
  Step();
  cart.transform().SetPosition(Vector2{0, 4});
  Step(20);
  // Twenty steps without falling show that gravity no longer acts on the cart once its body is
  // gone.
  EXPECT_EQ(Pos(cart), Vector2(0, 4));
  auto* wheel = cart.transform().GetChild(0)->gameObject().GetComponent<engine::BoxCollider2D>();
  EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
  // The first wheel sits at local x = -1, so with the cart at (0, 4) its collider must be found at
  // (-1, 4). Static colliders still follow their transforms.
  EXPECT_EQ(Physics2D::OverlapPoint({-1, 4}), wheel);
}

TEST_F(PhysicsTest, InstantiatedBodiesAreIndependentCopies) {
  GameObject& ball = Ball("Ball", {0, 0});
  Body(ball).SetGravityScale(0);
  Body(ball).SetVelocity({1, 0});
  GameObject& copy = engine::Instantiate(ball);
  EXPECT_EQ(Body(copy).velocity(), Vector2(0, 0));  // a copy starts at rest
  // Moves the copy away so that the two balls cannot collide and disturb each other's speed.
  copy.transform().SetPosition(Vector2{0, 5});
  Body(copy).SetVelocity({-1, 0});
  Step(50);
  EXPECT_NEAR(Pos(ball).x, 1, 1e-4f);
  EXPECT_NEAR(Pos(copy).x, -1, 1e-4f);
  EXPECT_NEAR(Pos(copy).y, 5, 1e-4f);
  // Settings such as the gravity scale are copied, although the velocity is not.
  EXPECT_EQ(Body(copy).gravityScale(), 0);
}

TEST_F(PhysicsTest, BodiesMoveWithTheirObjectsIntoOtherScenes) {
  engine::Scene& first = SceneManager::GetActiveScene();
  GameObject& keeper = Ball("Keeper", {0, 5});
  Body(keeper).SetGravityScale(0);
  Body(keeper).SetVelocity({1, 0});
  Step();
  SceneManager::DontDestroyOnLoad(keeper);
  Step();
  auto* keeperShape = keeper.GetComponent<engine::Collider2D>();
  // The ball must be found in the persistent scene's world and, on the next line, no longer in the
  // one it left. Its velocity survives the change of world.
  EXPECT_EQ(Physics2D::OverlapPoint(SceneManager::PersistentScene(), Pos(keeper)), keeperShape);
  EXPECT_EQ(Physics2D::OverlapPoint(first, Pos(keeper)), nullptr);
  EXPECT_NEAR(Body(keeper).velocity().x, 1, 1e-5f);

  // Its old scene unloads; it keeps going in the persistent world.
  engine::SceneRegistry::Instance().Register("Next", [](engine::Scene&) { Wall("Floor", {0, -0.5f}, {20, 1}); });
  engine::SceneRegistry::Instance().Register("Extra", [](engine::Scene&) { Ball("Visitor", {0, 2}); });
  SceneManager::LoadScene("Next");
  Step(3);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Next");
  // Measured after the load, so only the next ten steps count: 10 * 0.02 s at speed 1 is 0.2.
  const float x = Pos(keeper).x;
  Step(10);
  EXPECT_NEAR(Pos(keeper).x, x + 0.2f, 1e-4f);

  // A body merged into the active scene meets that scene's floor.
  SceneManager::LoadScene("Extra", engine::LoadSceneMode::Additive);
  Step(2);
  engine::Scene* extra = SceneManager::GetSceneByName("Extra");
  ASSERT_NE(extra, nullptr);
  GameObject* visitor = extra->Find("Visitor");
  ASSERT_NE(visitor, nullptr);
  // A query without a scene looks in the active one, and the visitor is still in Extra. After the
  // merge the same query finds it with no step in between.
  EXPECT_EQ(Physics2D::OverlapPoint(Pos(*visitor)), nullptr);
  SceneManager::MergeScenes(*extra, SceneManager::GetActiveScene());
  EXPECT_EQ(Physics2D::OverlapPoint(Pos(*visitor)), visitor->GetComponent<engine::Collider2D>());
  // Extra has no floor of its own, so coming to rest at 0.25 shows that the visitor now collides
  // with the floor of Next. Two seconds are ample for a fall of under two units.
  Step(100);
  EXPECT_NEAR(Pos(*visitor).y, 0.25f, 0.02f);
}

}  // namespace
}  // namespace enginetest
