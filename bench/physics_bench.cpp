// Cost of the engine's physics wrapper: 500 circles and boxes falling into a
// walled box, stepped through runtime frames of 0.02 s, against the same
// bodies stepped in bare Box2D in the same run. Prints the per-step times and
// physics_step_ratio (wrapper time over Box2D time; the aim is at most 1.15).
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kBodies = 500;
constexpr int kColumns = 20;
constexpr int kSteps = 500;
constexpr int kRounds = 7;
constexpr float kDt = 0.02f;
constexpr float kRadius = 0.25f;  // circles; boxes are 0.5 wide
constexpr float kFriction = 0.4f;

struct Wall {
  float x, y, w, h;
};
constexpr Wall kWalls[] = {{0, -0.5f, 16, 1}, {-7.5f, 10, 1, 20}, {7.5f, 10, 1, 20}};

b2Vec2 Start(int i) {
  // A staggered grid, so the pile tumbles rather than stacking in columns.
  const int row = i / kColumns, col = i % kColumns;
  return {-5.7f + 0.6f * static_cast<float>(col) + (row % 2 ? 0.2f : 0.0f), 1.0f + 0.65f * static_cast<float>(row)};
}
bool IsCircle(int i) { return i % 2 == 0; }

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double RunEngine() {
  engine::Runtime rt(std::make_unique<engine::ManualClock>());
  engine::PhysicsSystem::Install(rt);
  for (const Wall& w : kWalls) {
    engine::GameObject& g = engine::GameObject::Create("Wall");
    g.transform().SetPosition(engine::Vector3{w.x, w.y, 0});
    g.AddComponent<engine::BoxCollider2D>(engine::Vector2{w.w, w.h});
  }
  for (int i = 0; i < kBodies; ++i) {
    engine::GameObject& g = engine::GameObject::Create("Body");
    const b2Vec2 p = Start(i);
    g.transform().SetPosition(engine::Vector3{p.x, p.y, 0});
    g.AddComponent<engine::Rigidbody2D>();
    if (IsCircle(i))
      g.AddComponent<engine::CircleCollider2D>(kRadius);
    else
      g.AddComponent<engine::BoxCollider2D>(engine::Vector2{2 * kRadius, 2 * kRadius});
  }
  rt.Frame(0);  // Start() runs once, outside the timing
  const auto start = std::chrono::steady_clock::now();
  for (int s = 0; s < kSteps; ++s) rt.Frame(kDt);
  return Seconds(std::chrono::steady_clock::now() - start);
}

double RunBox2D() {
  b2World world(b2Vec2(0, -9.81f));
  for (const Wall& w : kWalls) {
    b2BodyDef def;
    def.position.Set(w.x, w.y);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(w.w / 2, w.h / 2);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.friction = kFriction;
    body->CreateFixture(&fd);
  }
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Start(i);
    def.angularDamping = 0.05f;  // the engine's default angular drag
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2PolygonShape box;
    box.SetAsBox(kRadius, kRadius);
    b2FixtureDef fd;
    fd.shape = IsCircle(i) ? static_cast<const b2Shape*>(&circle) : &box;
    fd.friction = kFriction;
    // Mass 1, as the engine gives a body by default.
    fd.density = IsCircle(i) ? 1.0f / (b2_pi * kRadius * kRadius) : 1.0f / (4 * kRadius * kRadius);
    body->CreateFixture(&fd);
  }
  const auto start = std::chrono::steady_clock::now();
  for (int s = 0; s < kSteps; ++s) world.Step(kDt, 8, 3);
  return Seconds(std::chrono::steady_clock::now() - start);
}

// The quickest round: other load on the machine only ever adds time.
double Best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

int main() {
  engine::Log::SetQuiet(true);
  std::vector<double> wrapped, bare;
  // Interleaved, so both see the same machine load.
  for (int r = 0; r < kRounds; ++r) {
    wrapped.push_back(RunEngine());
    bare.push_back(RunBox2D());
  }
  const double w = Best(wrapped), b = Best(bare);
  std::printf("physics_engine_step: %.4f ms\n", w * 1000.0 / kSteps);
  std::printf("physics_box2d_step: %.4f ms\n", b * 1000.0 / kSteps);
  std::printf("physics_step_ratio: %.2f x\n", w / b);
  return 0;
}
