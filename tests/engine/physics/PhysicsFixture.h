/*
 * Gives the physics tests a fresh engine for each test and a component that records what contacts
 * report. A test builds objects with the static helpers, advances time with Step and then reads
 * positions or a ContactLog. Nothing moves between calls to Step, which is why tests can count
 * callbacks exactly. The helpers create objects through engine statics and not through the
 * fixture's runtime pointer, so they need SetUp to have run. Tests that loop over cases call
 * TearDown and SetUp themselves to start each case clean.
 */
#pragma once
// A runtime on a manual clock with physics installed; every frame is exactly
// one fixed step of 0.02 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace enginetest {

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  void SetUp() override {
    // The registry is a singleton that outlives the fixture, so scenes registered earlier are
    // dropped before a new runtime starts.
    engine::SceneRegistry::Instance().Clear();
    rt = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
    engine::PhysicsSystem::Install(*rt);
  }
  void TearDown() override {
    // The runtime is destroyed before the registry is emptied, so it is gone by the time its
    // scenes are unregistered.
    rt.reset();
    engine::SceneRegistry::Instance().Clear();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt->Frame(kStep);
  }

  static engine::GameObject& Make(const std::string& name, engine::Vector2 at) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.transform().SetPosition(at);
    return g;
  }
  // A static box (no Rigidbody2D).
  static engine::GameObject& Wall(const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject& g = Make(name, at);
    g.AddComponent<engine::BoxCollider2D>(size);
    return g;
  }
  static engine::GameObject& Ball(const std::string& name, engine::Vector2 at, float radius = 0.25f) {
    engine::GameObject& g = Make(name, at);
    g.AddComponent<engine::Rigidbody2D>();
    g.AddComponent<engine::CircleCollider2D>(radius);
    return g;
  }
  // There is no null check: the object must already have a Rigidbody2D, as those from Ball do.
  static engine::Rigidbody2D& Body(engine::GameObject& g) { return *g.GetComponent<engine::Rigidbody2D>(); }
  static engine::Vector2 Pos(const engine::GameObject& g) { return g.transform().position(); }

  std::unique_ptr<engine::Runtime> rt;
};

// Counts contact callbacks, with the step they came in.
class ContactLog : public engine::Component {
 public:
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  std::vector<std::string> others;  // "enter:Name" / "exit:Name"
  // Copied from the callback's argument. Its object references are handles, so they turn null when
  // the other object is destroyed.
  engine::Collision2D lastEnter;
  // Run last in both enter callbacks, after the counts and the log are written, so it may read
  // them or destroy the object.
  std::function<void(ContactLog&)> onEnter;
  // Not owned; the int must outlive the component. Null means no shared count is kept.
  int* total = nullptr;  // every callback, readable after this component is gone

  void OnTriggerEnter2D(engine::Collider2D& other) override {
    ++triggerEnter;
    Count();
    others.push_back("enter:" + other.name());
    if (onEnter) onEnter(*this);
  }
  void OnTriggerStay2D(engine::Collider2D&) override {
    ++triggerStay;
    Count();
  }
  void OnTriggerExit2D(engine::Collider2D& other) override {
    ++triggerExit;
    Count();
    others.push_back("exit:" + other.name());
  }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    ++collisionEnter;
    Count();
    lastEnter = c;
    // An enter takes the other collider for granted, while the exit below allows for one that is
    // already gone and logs "?".
    others.push_back("enter:" + c.collider->name());
    if (onEnter) onEnter(*this);
  }
  void OnCollisionStay2D(const engine::Collision2D&) override {
    ++collisionStay;
    Count();
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override {
    ++collisionExit;
    Count();
    others.push_back("exit:" + (c.collider ? c.collider->name() : std::string("?")));
  }

 private:
  void Count() {
    if (total) ++*total;
  }
};

}  // namespace enginetest
