#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/ParticleSystem.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::RenderTest;

namespace {

const Vector2 kCentre{667, 375};

// A quiet system: no emission of its own, particles that stand still.
ParticleSystem& MakeSystem(const std::string& name, Vector2 at = {}) {
  GameObject& g = GameObject::Create(name);
  g.transform().SetPosition(at);
  auto& ps = g.AddComponent<ParticleSystem>();
  ps.playOnAwake = false;
  ps.emissionEnabled = false;
  ps.shape = ParticleSystem::Shape::Point;
  ps.startSpeed = 0;
  ps.startLifetime = 10;
  ps.startSize = 0.5f;
  return ps;
}

TEST_F(RenderTest, ParticlesEmitCountExpireAndStayWithinTheirMaximum) {
  MakeCamera();
  ParticleSystem& ps = MakeSystem("Stars");
  ps.startLifetime = 0.5f;
  ps.Emit(10);
  EXPECT_EQ(ps.particleCount(), 10);
  EXPECT_FALSE(ps.isPlaying());  // Emit does not start the system
  Step(29);                      // 0.483 s
  EXPECT_EQ(ps.particleCount(), 10);
  Step(2);  // past 0.5 s
  EXPECT_EQ(ps.particleCount(), 0);

  // Lifetimes drawn from a range expire in between.
  ps.startLifetime = {0.2f, 0.8f};
  ps.Emit(200);
  Step(30);
  EXPECT_GT(ps.particleCount(), 0);
  EXPECT_LT(ps.particleCount(), 200);
  Step(20);
  EXPECT_EQ(ps.particleCount(), 0);

  ps.maxParticles = 5;
  ps.Emit(3);
  ps.Emit(10);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.Stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(RenderTest, ParticlesEmitOverTimeInBurstsAndStopAfterTheirCycle) {
  MakeCamera();
  ParticleSystem& ps = MakeSystem("Fountain");
  ps.emissionEnabled = true;
  ps.rateOverTime = 30;
  ps.bursts = {{.time = 0.25f, .count = 7}};
  ps.looping = false;
  ps.duration = 0.5f;
  ps.startLifetime = 0.2f;
  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  Step(12);  // 0.2 s: 6 from the rate, all younger than 0.2 s
  EXPECT_NEAR(ps.particleCount(), 6, 1);
  Step(4);  // the burst at 0.25 s comes on top
  EXPECT_GE(ps.particleCount(), 7 + 5);
  Step(15);  // past the cycle: no more births
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // its last particles still live
  Step(15);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());

  // Looping goes on, and Stop lets the living play out.
  ps.looping = true;
  ps.Play();
  Step(60);
  EXPECT_TRUE(ps.isEmitting());
  EXPECT_GT(ps.particleCount(), 0);
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_GT(ps.particleCount(), 0);
  Step(15);
  EXPECT_EQ(ps.particleCount(), 0);
}

// World particles stay where they were born when the object moves; local
// ones move with it; custom ones move with the object they are tied to.
TEST_F(RenderTest, ParticleSimulationSpaceDecidesWhatTheyMoveWith) {
  MakeCamera();
  using Space = ParticleSystem::SimulationSpace;
  GameObject& anchor = GameObject::Create("Anchor");
  struct Case {
    Space space;
    Vector2 expected;
  };
  const Case cases[] = {{Space::World, {0, 0}}, {Space::Local, {3, 0}}, {Space::Custom, {0, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.space));
    anchor.transform().SetPosition({0, 0});
    ParticleSystem& ps = MakeSystem("Emitter");
    ps.simulationSpace = c.space;
    ps.customSimulationSpace = &anchor;
    ps.startColor = Color::White();
    ps.Emit(1);
    ps.transform().SetPosition({3, 0});
    anchor.transform().SetPosition({0, 2});
    Step();
    auto particles = ps.GetParticles();
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_NEAR(particles[0].position.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(particles[0].position.y, c.expected.y, 1e-4f);
    // Drawn there: 100 px a unit, y down on screen.
    EXPECT_TRUE(NearColor(Pixel({kCentre.x + 100 * c.expected.x, kCentre.y - 100 * c.expected.y}), Color::White()));
    Destroy(ps.gameObject());
    Step();
  }
}

TEST_F(RenderTest, ParticleGravityPullsDownTheWorldHoweverTheEmitterTurns) {
  MakeCamera();
  for (float turn : {0.0f, 90.0f, 180.0f}) {
    SCOPED_TRACE(turn);
    ParticleSystem& ps = MakeSystem("Falling");
    ps.transform().SetRotation(turn);
    ps.gravityModifier = 0.5f;
    ps.Emit(1);
    Step(30);  // half a second
    auto p = ps.GetParticles().at(0);
    float t = 30 * static_cast<float>(kDt);
    EXPECT_NEAR(p.velocity.x, 0, 1e-3f);
    EXPECT_NEAR(p.velocity.y, ParticleSystem::kGravity * 0.5f * t, 1e-3f);
    EXPECT_LT(p.position.y, -0.5f);
    Destroy(ps.gameObject());
    Step();
  }
}

TEST_F(RenderTest, ParticleShapesSendParticlesTheirWay) {
  MakeCamera();
  Random::InitState(7);
  using Shape = ParticleSystem::Shape;
  ParticleSystem& ps = MakeSystem("Shapes");
  ps.startSpeed = 1;
  ps.startLifetime = 100;
  ps.radius = 2;
  ps.angle = 30;
  ps.boxSize = {4, 1};
  for (Shape shape : {Shape::Point, Shape::Circle, Shape::Cone, Shape::Box}) {
    SCOPED_TRACE(static_cast<int>(shape));
    ps.Clear();
    ps.shape = shape;
    ps.Emit(300);
    bool below = false;
    for (const auto& p : ps.GetParticles()) {
      EXPECT_NEAR(p.velocity.Length(), 1, 1e-4f);
      below = below || p.velocity.y < -0.1f;
      switch (shape) {
        case Shape::Point: EXPECT_LT(p.position.Length(), 1e-4f); break;
        case Shape::Circle: EXPECT_LE(p.position.Length(), 2 + 1e-4f); break;
        case Shape::Cone:
          EXPECT_NEAR(p.position.y, 0, 1e-4f);
          EXPECT_LE(std::fabs(p.position.x), 2 + 1e-4f);
          // Within 30 degrees of up, and leaning the way it starts.
          EXPECT_GE(p.velocity.y, std::cos(30 * kDeg2Rad) - 1e-4f);
          EXPECT_GE(p.velocity.x * p.position.x, -1e-5f);
          break;
        case Shape::Box:
          EXPECT_LE(std::fabs(p.position.x), 2 + 1e-4f);
          EXPECT_LE(std::fabs(p.position.y), 0.5f + 1e-4f);
          EXPECT_NEAR(p.velocity.y, 1, 1e-4f);
          break;
      }
    }
    // Only point and circle send particles every way.
    EXPECT_EQ(below, shape == Shape::Point || shape == Shape::Circle);
  }
}

TEST_F(RenderTest, ParticlesShrinkFadeAndDrawInOneBatch) {
  MakeCamera(Color::Black());
  WriteAsset("art/dot.svg", enginetest::SolidSvg("#ffffff", 64, 64));
  ParticleSystem& ps = MakeSystem("Sparks");
  ps.sprite = Sprite("art/dot.svg");
  ps.startSize = 1;
  ps.startLifetime = 1;
  ps.startColor = Color(1, 0, 0, 1);
  ps.sizeOverLifetime = ParticleCurve::Linear(1, 0);
  ps.colorOverLifetime = ParticleGradient::FadeOut();
  Step();
  const int idle = graphics->lastDrawCalls();
  ps.Emit(1);
  Step();
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 45, kCentre.y}), {1, 0, 0}, 0.06f));
  Step(29);  // half-way: half the size, half the alpha
  EXPECT_TRUE(NearColor(Pixel(kCentre), {0.5f, 0, 0}, 0.06f));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 35, kCentre.y}), Color::Black()));
  // Hundreds more in one call.
  ps.Emit(500);
  Step();
  EXPECT_EQ(graphics->lastDrawCalls(), idle + 1);
  EXPECT_EQ(ps.particleCount(), 501);
}

TEST_F(RenderTest, AdditiveParticlesAddTheirColour) {
  MakeCamera(Color(0, 0, 1, 1));
  WriteAsset("art/dot.svg", enginetest::SolidSvg("#ffffff", 64, 64));
  ParticleSystem& ps = MakeSystem("Glow");
  ps.sprite = Sprite("art/dot.svg");
  ps.startColor = Color(1, 0, 0, 1);
  ps.Emit(1);
  Step();
  EXPECT_TRUE(NearColor(Pixel(kCentre), {1, 0, 0}));
  ps.additive = true;
  Step();
  EXPECT_TRUE(NearColor(Pixel(kCentre), {1, 0, 1}));
}

// A broom sweeping dust: what it passes over is gone at once, and the count
// and the killed tally always add up to what was there.
TEST_F(RenderTest, ParticlesInsideAKillColliderDieAndTheCountStaysTrue) {
  MakeCamera();
  using Space = ParticleSystem::SimulationSpace;
  for (Space space : {Space::World, Space::Local}) {
    SCOPED_TRACE(static_cast<int>(space));
    const Vector2 floor{1, -1};
    ParticleSystem& dust = MakeSystem("Dust", floor);
    dust.simulationSpace = space;
    dust.shape = ParticleSystem::Shape::Box;
    dust.boxSize = {4, 1};
    dust.Emit(300);
    GameObject& broom = GameObject::Create("Broom");
    broom.transform().SetPosition(floor + Vector2{-3, 0});
    auto& head = broom.AddComponent<BoxCollider2D>(Vector2{0.5f, 2});
    head.SetIsTrigger(true);
    dust.killColliders.push_back(&head);
    int killed = 0, raises = 0;
    dust.onParticlesKilled.Add([&](int n) {
      killed += n;
      ++raises;
    });

    for (float x = -3; x <= 3; x += 0.25f) {
      broom.transform().SetPosition(floor + Vector2{x, 0});
      Step();
      EXPECT_EQ(dust.particleCount() + killed, 300);
      for (const auto& p : dust.GetParticles()) ASSERT_GT(p.position.x, floor.x + x - 0.25f);  // none behind it
      if (x == 0) {
        EXPECT_GT(dust.particleCount(), 50);
        head.SetEnabled(false);  // lifted: sweeps nothing
        int before = dust.particleCount();
        broom.transform().SetPosition(floor + Vector2{1.5f, 0});
        Step();
        EXPECT_EQ(dust.particleCount(), before);
        head.SetEnabled(true);
      }
    }
    EXPECT_EQ(dust.particleCount(), 0);
    EXPECT_EQ(killed, 300);
    EXPECT_GT(raises, 4);
    EXPECT_FALSE(dust.isPlaying());

    // A collider that goes is skipped; one asked for by hand works at once.
    dust.Emit(10);
    Destroy(broom);
    Step();
    EXPECT_EQ(dust.particleCount(), 10);
    GameObject& pan = GameObject::Create("Pan");
    pan.transform().SetPosition(floor);
    EXPECT_EQ(dust.KillInside(pan.AddComponent<BoxCollider2D>(Vector2{5, 2})), 10);
    EXPECT_EQ(dust.particleCount(), 0);
    Destroy(pan);
    Destroy(dust.gameObject());
    Step();
  }
}

}  // namespace
