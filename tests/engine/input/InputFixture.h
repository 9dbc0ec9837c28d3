#pragma once
// A bare runtime on a manual clock with an input system, plus UI targets that
// log every pointer callback. Without a Graphics, window pixels are design
// pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Hittable.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/ScriptedInput.h"

namespace enginetest {

using Lines = std::vector<std::string>;

// A rectangle the pointer can hit, in design pixels or world units.
class Box : public engine::Component, public engine::Hittable {
 public:
  Box(engine::Rect r, int64_t order, Space s = Space::Screen) : rect(r), order_(order), space_(s) {}
  engine::Rect rect;
  bool enabledForHits = true;
  Space hitSpace() const override { return space_; }
  bool HitTest(engine::Vector2 p) const override { return rect.Contains(p); }
  int64_t hitOrder() const override { return order_; }
  bool hitEnabled() const override { return enabledForHits; }

 private:
  int64_t order_;
  Space space_;
};

// Writes "name:Callback" for every pointer callback, and keeps the last data.
class PointerLog : public engine::Component {
 public:
  explicit PointerLog(Lines* out) : lines(out) {}
  Lines* lines;
  engine::PointerEventData last;
  std::vector<engine::PointerEventData> drags;
  void OnPointerDown(const engine::PointerEventData& d) override { Note("Down", d); }
  void OnPointerUp(const engine::PointerEventData& d) override { Note("Up", d); }
  void OnPointerUpAsButton(const engine::PointerEventData& d) override { Note("UpAsButton", d); }
  void OnPointerDrag(const engine::PointerEventData& d) override {
    drags.push_back(d);
    Note("Drag", d);
  }
  void OnPointerEnter(const engine::PointerEventData& d) override { Note("Enter", d); }
  void OnPointerExit(const engine::PointerEventData& d) override { Note("Exit", d); }

 private:
  void Note(const char* what, const engine::PointerEventData& d) {
    last = d;
    lines->push_back(name() + ":" + what);
  }
};

class InputTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  void SetUp() override {
    rt = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
    input = std::make_unique<engine::InputSystem>();
    input->Attach(*rt);
  }
  void TearDown() override {
    input.reset();
    rt.reset();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt->Frame(kDt);
  }
  // A UI box with a logger, at design pixels.
  engine::GameObject& MakeBox(const std::string& name, engine::Rect r, int64_t order = 0) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.AddComponent<Box>(r, order);
    g.AddComponent<PointerLog>(&lines);
    return g;
  }
  void Press(float x, float y, int id = 0) { engine::ScriptedInput::Press({x, y}, id); }
  void Move(float x, float y, int id = 0) { engine::ScriptedInput::Move({x, y}, id); }
  void Release(float x, float y, int id = 0) { engine::ScriptedInput::Release({x, y}, id); }
  void Mouse(engine::InputEvent::Type t, float x, float y) {
    input->Push(engine::InputEvent::Pointer(t, engine::PointerEventData::kMouseId, {x, y}));
  }

  Lines lines;  // outlives the runtime
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<engine::InputSystem> input;
};

}  // namespace enginetest
