#pragma once
// Rendering fixture plus helpers for UI trees under one canvas.
#include <memory>

#include "../render/RenderFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

// MakeImage builds on MakeElement, so both place objects by the same rules.
class UiTest : public RenderTest {
 protected:
  // May be called several times in a test; the sorting order then decides which canvas is on top.
  engine::GameObject& MakeCanvas(int sortingOrder = 0) {
    engine::GameObject& g = engine::GameObject::Create("Canvas");
    g.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return g;
  }
  // An element with a RectTransform placed by a point anchor (and pivot).
  engine::RectTransform& MakeElement(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& g = engine::GameObject::Create(name, &parent.transform());
    auto& rt = g.AddComponent<engine::RectTransform>();
    rt.Place(anchor, position, size);
    return rt;
  }
  engine::Image& MakeImage(const std::string& name, engine::GameObject& parent, engine::Rect designRect,
                           engine::Color color) {
    // Anchored at the parent's top-left corner, so the rectangle's x and y count from there.
    engine::RectTransform& rt =
        MakeElement(name, parent, {0, 0}, {designRect.x, designRect.y}, {designRect.width, designRect.height});
    auto& img = rt.gameObject().AddComponent<engine::Image>();
    img.color = color;
    return img;
  }
};

// A UI test with pointer input: scripted presses go through the real input
// system of the run.
class UiInputTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    input = std::make_unique<engine::InputSystem>();
    input->Attach(*rt);
  }
  void TearDown() override {
    input.reset();
    UiTest::TearDown();
  }
  // A press at `p` (design pixels) and its release, a frame each.
  void Tap(engine::Vector2 p) {
    engine::ScriptedInput::Press(p);
    Step();
    engine::ScriptedInput::Release(p);
    Step();
  }

  std::unique_ptr<engine::InputSystem> input;
};

// Differences equal to the tolerance pass, and a NaN in any field fails. The failure message
// prints both rectangles, since a bare true or false would not show which side is off.
inline ::testing::AssertionResult NearRect(engine::Rect actual, engine::Rect expected, float tolerance = 0.01f) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.width - expected.width) <= tolerance && std::fabs(actual.height - expected.height) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got {" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                       << actual.height << "}, expected {" << expected.x << ", " << expected.y << ", "
                                       << expected.width << ", " << expected.height << "}";
}

}  // namespace enginetest
