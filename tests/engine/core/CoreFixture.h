/*
 * Gives a test a fresh runtime that it steps by hand, and a component that writes its callbacks
 * into a shared list, so that their order can be compared as plain text. A test acts, calls Step
 * and reads the journal in between, clearing it when the next phase should be judged alone.
 * Recorders write through a bare pointer they don't own, so a journal has to outlive them.
 */
#pragma once
// A bare runtime on a manual clock: frames of exactly 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace enginetest {

// Records lifecycle calls as "name:Call" into a shared journal.
struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  void Clear() { lines.clear(); }
};

class CoreTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  void SetUp() override {
    // The registry is one shared instance, so scenes registered by an earlier test could otherwise
    // still be there.
    engine::SceneRegistry::Instance().Clear();
    rt = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
  }
  void TearDown() override {
    rt.reset();
    engine::SceneRegistry::Instance().Clear();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt->Frame(kDt);
  }
  Journal journal;  // outlives the runtime, whose teardown still reports
  std::unique_ptr<engine::Runtime> rt;
};

class Recorder : public engine::Component {
 public:
  explicit Recorder(Journal* j = nullptr) : journal(j) {}
  Journal* journal;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    // Without a journal the callbacks do nothing, so a Recorder can also serve as a plain
    // component.
    if (journal) journal->Add(name() + ":" + what);
  }
};

}  // namespace enginetest
