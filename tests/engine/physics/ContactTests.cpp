// Contact callbacks: triggers, collisions, exits when a collider leaves,
// callbacks that destroy objects, the layer matrix, and kinematic triggers.
#include "tests/engine/physics/PhysicsFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;

// The zone gets a collider but no body, so a test that wants a moving or kinematic zone must add
// the Rigidbody2D itself.
GameObject& Zone(const std::string& name, Vector2 at, Vector2 size) {
  GameObject& zone = GameObject::Create(name);
  zone.transform().SetPosition(at);
  zone.AddComponent<engine::BoxCollider2D>(size).SetIsTrigger(true);
  return zone;
}

// The ball falls from y = 2 through a zone whose top is at y = 0.5, and the test notes the step of
// its enter and of its exit.
TEST_F(PhysicsTest, TriggersEnterStayEachStepAndExitOnce) {
  GameObject& zone = Zone("Zone", {0, 0}, {2, 1});
  auto& zoneLog = zone.AddComponent<ContactLog>();
  GameObject& ball = Ball("Ball", {0, 2});
  auto& ballLog = ball.AddComponent<ContactLog>();
  int entered = -1, left = -1;
  for (int step = 0; step < 60; ++step) {
    Step();
    if (entered < 0 && ballLog.triggerEnter == 1) entered = step;
    if (left < 0 && ballLog.triggerExit == 1) left = step;
  }
  ASSERT_GE(entered, 0);
  // At least one whole step must lie between enter and exit, otherwise the stay count below would
  // prove nothing.
  ASSERT_GT(left, entered + 1);
  for (ContactLog* log : {&zoneLog, &ballLog}) {
    EXPECT_EQ(log->triggerEnter, 1);
    // The enter and exit steps bring no stay of their own: entering at step 10 and leaving at step
    // 30 gives stays in steps 11 to 29, which is 30 - 10 - 1 = 19.
    EXPECT_EQ(log->triggerStay, left - entered - 1);
    EXPECT_EQ(log->triggerExit, 1);
    EXPECT_EQ(log->collisionEnter + log->collisionStay + log->collisionExit, 0);
  }
  EXPECT_EQ(ballLog.others, (std::vector<std::string>{"enter:Zone", "exit:Zone"}));
  EXPECT_EQ(zoneLog.others, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
}

TEST_F(PhysicsTest, AColliderLeavingWhileTouchingExitsBothSidesAtOnce) {
  enum class Leave { DisableCollider, DeactivateObject, StopSimulating, DestroyObject };
  for (Leave how : {Leave::DisableCollider, Leave::DeactivateObject, Leave::StopSimulating, Leave::DestroyObject}) {
    SCOPED_TRACE(static_cast<int>(how));
    // The fixture is set up once per test, so each round rebuilds it by hand to start from an
    // empty world with fresh logs.
    TearDown();
    SetUp();
    GameObject& zone = Zone("Zone", {0, 0}, {2, 2});
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& ball = Ball("Ball", {0, 0});
    // Without gravity the ball hangs inside the zone, so only the change made below can end the
    // contact.
    Body(ball).SetGravityScale(0);
    auto& ballLog = ball.AddComponent<ContactLog>();
    Step(3);
    ASSERT_EQ(zoneLog.triggerEnter, 1);
    // Three steps give one enter followed by two stays.
    ASSERT_EQ(zoneLog.triggerStay, 2);

    auto* shape = ball.GetComponent<engine::CircleCollider2D>();
    switch (how) {
      case Leave::DisableCollider: shape->SetEnabled(false); break;
      case Leave::DeactivateObject: ball.SetActive(false); break;
      case Leave::StopSimulating: Body(ball).SetSimulated(false); break;
      case Leave::DestroyObject: engine::Destroy(ball); break;
    }
    if (how == Leave::DestroyObject) {
      EXPECT_EQ(zoneLog.triggerExit, 0);  // destroying waits for the end of the frame
      // The object is still whole when this frame's step runs, which raises the stays from 2 to 3;
      // the exit follows when the frame ends.
      Step();
      EXPECT_EQ(zoneLog.triggerExit, 1);
      EXPECT_EQ(zoneLog.triggerStay, 3);  // that frame's step still saw it
      Step(2);
      EXPECT_EQ(zoneLog.triggerStay, 3);
      continue;
    }
    // No step has run since the change, so the exits must have been sent from inside the call that
    // took the collider out.
    EXPECT_EQ(zoneLog.triggerExit, 1);
    EXPECT_EQ(ballLog.triggerExit, 1);
    Step(3);
    EXPECT_EQ(zoneLog.triggerStay, 2);
    EXPECT_EQ(zoneLog.triggerExit, 1);

    // Coming back is a new enter.
    switch (how) {
      case Leave::DisableCollider: shape->SetEnabled(true); break;
      case Leave::DeactivateObject: ball.SetActive(true); break;
      case Leave::StopSimulating: Body(ball).SetSimulated(true); break;
      // The destroy round has already left through the continue above; the case only keeps the
      // switch complete.
      case Leave::DestroyObject: break;
    }
    Step();
    EXPECT_EQ(zoneLog.triggerEnter, 2);
    EXPECT_EQ(ballLog.triggerEnter, 2);
  }
}

TEST_F(PhysicsTest, ACollisionCallbackMayDestroyItsOwnObject) {
  GameObject& ground = Wall("Ground", {0, -0.5f}, {10, 1});
  auto& groundLog = ground.AddComponent<ContactLog>();
  GameObject& ball = Ball("Ball", {0, 1});
  auto& ballLog = ball.AddComponent<ContactLog>();
  int ballCalls = 0;
  // The counter lives in the test because the log component disappears with the ball and could not
  // be read afterwards.
  ballLog.total = &ballCalls;
  engine::Collision2D seen;
  ballLog.onEnter = [&seen](ContactLog& self) {
    // The contact data is copied out before the destroy, for the same reason.
    seen = self.lastEnter;
    engine::Destroy(self.gameObject());
  };
  Handle<GameObject> handle(ball);
  // The handle turns null once the ball is gone, which ends the loop; the limit of 100 stops it if
  // the ball never lands.
  for (int i = 0; i < 100 && handle; ++i) Step();

  EXPECT_FALSE(handle);
  EXPECT_EQ(ballCalls, 1);  // the enter, and nothing after it
  EXPECT_EQ(groundLog.collisionEnter, 1);
  EXPECT_EQ(groundLog.collisionStay, 0);
  // The ground still hears an exit although the ball ended the contact by being destroyed. There
  // is no stay between, as the ball does not live to the next step.
  EXPECT_EQ(groundLog.collisionExit, 1);
  EXPECT_EQ(groundLog.others, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
  EXPECT_FALSE(groundLog.lastEnter.collider);  // its handles went null with the ball

  // What the ball was told about the ground.
  EXPECT_EQ(seen.gameObject.get(), &ground);
  EXPECT_EQ(seen.collider.get(), ground.GetComponent<engine::Collider2D>());
  EXPECT_FALSE(seen.rigidbody);
  ASSERT_GE(seen.contactCount, 1);
  EXPECT_NEAR(seen.normal().x, 0, 1e-4f);
  // The normal points up, from the ground towards the ball that receives the callback.
  EXPECT_NEAR(seen.normal().y, 1, 1e-4f);
  // The ground is 1 high and centred at y = -0.5, so its surface is at y = 0.
  EXPECT_NEAR(seen.contacts[0].point.y, 0, 0.05f);
  EXPECT_GT(seen.relativeVelocity.y, 3);  // the ground came up at it at impact speed
}

TEST_F(PhysicsTest, StaysRepeatEveryStepForRestingContacts) {
  Wall("Ground", {0, -0.5f}, {10, 1});
  GameObject& ball = Ball("Ball", {0, 0.25f});
  auto& log = ball.AddComponent<ContactLog>();
  Step(2);
  ASSERT_EQ(log.collisionEnter, 1);
  // How many stays the first two steps brought depends on which of them made the contact, so the
  // count is taken as a baseline.
  const int stays = log.collisionStay;
  Step(10);
  EXPECT_EQ(log.collisionStay, stays + 10);
  EXPECT_EQ(log.collisionExit, 0);

  // Listeners added, or removed, while the contact lasts are heard from at once.
  GameObject& ground = *engine::GameObject::Find("Ground");
  auto& late = ground.AddComponent<ContactLog>();
  Step(3);
  // A listener added in mid-contact gets the stays from the next step on, without needing an enter
  // first.
  EXPECT_EQ(late.collisionStay, 3);
  // Passing the component's address destroys that component alone and leaves its object in the
  // scene. Both references are dead after the next step, so the checks below look the components
  // up again.
  engine::Destroy(&late);
  engine::Destroy(&log);
  Step(3);
  EXPECT_EQ(ground.GetComponent<ContactLog>(), nullptr);
  EXPECT_EQ(ball.GetComponent<ContactLog>(), nullptr);
}

TEST_F(PhysicsTest, TheLayerMatrixDecidesWhichBodiesCollide) {
  enum class Setup { Default, Ignored, LayerChangedMidFall };
  for (Setup setup : {Setup::Default, Setup::Ignored, Setup::LayerChangedMidFall}) {
    SCOPED_TRACE(static_cast<int>(setup));
    TearDown();
    SetUp();
    Wall("Ground", {0, -0.5f}, {10, 1});
    // The return type is spelled out because a plain lambda would deduce a GameObject by value
    // instead of a reference to the one in the scene.
    auto box = [](const std::string& name, float y, int layer) -> GameObject& {
      GameObject& g = GameObject::Create(name);
      g.layer = layer;
      g.transform().SetPosition(Vector2{0, y});
      // Boxes that cannot tip over come to rest at exact heights, which the final check depends
      // on.
      g.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
      g.AddComponent<engine::BoxCollider2D>();
      return g;
    };
    box("Lower", 0.5f, 8);
    // In the last setup the upper box starts on layer 10, which may hit layer 8, and moves to the
    // ignored layer 9 while it is still falling.
    GameObject& upper = box("Upper", 3, setup == Setup::LayerChangedMidFall ? 10 : 9);
    if (setup != Setup::Default) Physics2D::IgnoreLayerCollision(8, 9);
    // The pair was set as (8, 9) and is read as (9, 8), so the order of the layers must not
    // matter.
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(9, 8), setup != Setup::Default);
    Step(5);
    if (setup == Setup::LayerChangedMidFall) upper.layer = 9;
    Step(150);
    // Stacked on the lower box, the upper one rests at 1.5; passing through it, it lands on the
    // ground at 0.5. Only the pair 8 and 9 is ignored, so the ground holds it in every setup.
    EXPECT_NEAR(Pos(upper).y, setup == Setup::Default ? 1.5f : 0.5f, 0.05f);
  }
}

TEST_F(PhysicsTest, KinematicBodiesSetOffStaticAndKinematicTriggers) {
  for (bool kinematicZone : {false, true}) {
    SCOPED_TRACE(kinematicZone);
    TearDown();
    SetUp();
    GameObject& zone = Zone("Zone", {0, 0}, {1, 1});
    // Without this body the zone is static. In both rounds no dynamic body takes part, yet the
    // callbacks must come.
    if (kinematicZone) zone.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& mover = Make("Mover", {-3, 0});
    mover.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    mover.AddComponent<engine::BoxCollider2D>(Vector2{0.5f, 0.5f});
    auto& moverLog = mover.AddComponent<ContactLog>();
    // The mover goes 24 * 0.25 = 6 units, from x = -3 to x = 3. The half widths 0.5 and 0.25 make
    // the two overlap while x is between -0.75 and 0.75, so it passes right through and ends well
    // clear. Its strides are shorter than the zone, so it cannot jump over it.
    for (int i = 0; i < 24; ++i) {
      mover.transform().Translate(Vector2{0.25f, 0});
      Step();
    }
    for (ContactLog* log : {&zoneLog, &moverLog}) {
      EXPECT_EQ(log->triggerEnter, 1);
      EXPECT_GT(log->triggerStay, 0);
      EXPECT_EQ(log->triggerExit, 1);
    }
  }
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// Counts time the way a game's "hold it there for a while" timer does.
class StayTimer : public engine::Component {
 public:
  double inStays = 0, inFixedUpdates = 0;
  int stays = 0, fixedUpdates = 0;
  // Each flag starts at the value the test hopes for, and a single callback with the wrong setting
  // flips it for good.
  bool fixedFlagInStays = true, fixedFlagInUpdates = false;
  std::vector<float> updateDeltas;

  void OnTriggerStay2D(engine::Collider2D&) override {
    inStays += engine::Time::deltaTime;
    ++stays;
    fixedFlagInStays = fixedFlagInStays && engine::Time::inFixedTimeStep;
  }
  void FixedUpdate() override {
    inFixedUpdates += engine::Time::deltaTime;
    ++fixedUpdates;
  }
  void Update() override {
    updateDeltas.push_back(engine::Time::deltaTime);
    fixedFlagInUpdates = fixedFlagInUpdates || engine::Time::inFixedTimeStep;
  }
};

TEST_F(PhysicsTest, TimeCountedInStaysAndFixedUpdatesIsTheFixedStepWhateverTheFrameRate) {
  struct Case {
    double frame;
    float timeScale;
  };
  // Sixty frames cover 1 s, 2 s, 0.5 s and 0.5 s of game time in these four cases.
  for (Case c : {Case{1.0 / 60, 1}, Case{1.0 / 30, 1}, Case{1.0 / 120, 1}, Case{1.0 / 60, 0.5f}}) {
    SCOPED_TRACE(::testing::Message() << "frame " << c.frame << " s, time scale " << c.timeScale);
    engine::Time::timeScale = c.timeScale;
    GameObject& zone = Zone("Zone", {0, 0}, {2, 2});
    GameObject& ball = Ball("Ball", {0, 0});
    Body(ball).SetGravityScale(0);
    auto& timer = ball.AddComponent<StayTimer>();
    for (int i = 0; i < 60; ++i) rt->Frame(c.frame);
    // This also guards the flag check below, which would pass untouched if no stay ever ran.
    ASSERT_GT(timer.stays, 20);
    EXPECT_NEAR(timer.inStays, timer.stays * kStep, 1e-4);
    EXPECT_NEAR(timer.inFixedUpdates, timer.fixedUpdates * kStep, 1e-4);
    // Fixed steps run only in whole numbers, so their sum may differ from the game time by up to
    // one step.
    EXPECT_NEAR(timer.inFixedUpdates, 60 * c.frame * c.timeScale, kStep + 1e-4);
    EXPECT_TRUE(timer.fixedFlagInStays);
    EXPECT_FALSE(timer.fixedFlagInUpdates);
    // Update still sees the frame's own scaled time.
    EXPECT_NEAR(timer.updateDeltas.back(), c.frame * c.timeScale, 1e-6);
    engine::Destroy(zone);
    engine::Destroy(ball);
    // Destroying waits for the end of a frame, and the rounds share one world, so this frame
    // clears the old zone and ball before new ones are made.
    Step();
  }
  // The time scale is global and would otherwise carry over into later tests.
  engine::Time::timeScale = 1;
}

}  // namespace
}  // namespace enginetest
