#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace engine;
using enginetest::Box;
using enginetest::InputTest;
using enginetest::Lines;
using enginetest::PointerLog;

namespace {

TEST_F(InputTest, TapOnAnObjectCallsEveryCallbackInOrder) {
  GameObject &a = MakeBox("A", {100, 100, 200, 200});
  auto &second = a.AddComponent<PointerLog>(&lines);
  a.AddComponent<PointerLog>(&lines).SetEnabled(
      false); // disabled: hears nothing
  MakeBox("Elsewhere", {500, 500, 50, 50});
  Press(150, 160);
  Step();
  EXPECT_EQ(lines, (Lines{"A:Enter", "A:Enter", "A:Down", "A:Down"}));
  EXPECT_EQ(second.last.pointerId, 0);
  EXPECT_EQ(second.last.designPosition, (Vector2{150, 160}));
  EXPECT_EQ(second.last.pressedObject, &a);
  EXPECT_EQ(second.last.hoveredObject, &a);
  EXPECT_TRUE(second.last.pressed);
  lines.clear();
  Release(150, 160);
  Step();
  // A lifted finger is over nothing, so it leaves the object too.
  EXPECT_EQ(lines, (Lines{"A:Up", "A:Up", "A:UpAsButton", "A:UpAsButton",
                          "A:Exit", "A:Exit"}));
  EXPECT_FALSE(second.last.pressed);
}

TEST_F(InputTest, UpAsButtonOnlyWhenReleasedOverTheObjectPressed) {
  MakeBox("A", {0, 0, 100, 100});
  MakeBox("B", {200, 0, 100, 100});
  struct Case {
    Vector2 release;
    Lines expected;
  };
  const Case cases[] = {
      // Released elsewhere: the movement up to the release is a drag.
      {{250, 50},
       {"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Drag", "A:Up", "B:Exit"}},
      {{150, 50},
       {"A:Enter", "A:Down", "A:Exit", "A:Drag", "A:Up"}}, // over nothing
      {{50, 50}, {"A:Enter", "A:Down", "A:Up", "A:UpAsButton", "A:Exit"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "release at " << c.release.x);
    lines.clear();
    Press(50, 50);
    Step();
    Release(c.release.x, c.release.y);
    Step();
    EXPECT_EQ(lines, c.expected);
  }
  // A press that began on nothing gives nobody Down or Up.
  lines.clear();
  Press(150, 50);
  Step();
  Release(50, 50);
  Step();
  EXPECT_EQ(lines, (Lines{"A:Enter", "A:Exit"}));
}

TEST_F(InputTest, DragGoesToThePressedObjectOncePerFrameItMoves) {
  GameObject &a = MakeBox("A", {0, 0, 100, 100});
  auto &log = *a.GetComponent<PointerLog>();
  MakeBox("B", {200, 0, 100, 100});
  Press(50, 50);
  Step();
  Move(60, 50);
  Move(70, 55); // same frame: one drag with the whole movement
  Step();
  Step();        // held still: no drag
  Move(250, 50); // onto B: the drag still goes to A
  Step();
  Move(260, 40);
  Release(270, 40); // the last movement is dragged before the release
  Step();
  EXPECT_EQ(lines, (Lines{"A:Enter", "A:Down", "A:Drag", "A:Exit", "B:Enter",
                          "A:Drag", "A:Drag", "A:Up", "B:Exit"}));
  ASSERT_EQ(log.drags.size(), 3u);
  EXPECT_EQ(log.drags[0].delta, (Vector2{20, 5}));
  EXPECT_EQ(log.drags[1].delta, (Vector2{180, -5}));
  EXPECT_EQ(log.drags[1].hoveredObject.get(), GameObject::Find("B"));
  EXPECT_EQ(log.drags[2].delta, (Vector2{20, -10}));
  EXPECT_EQ(log.drags[2].pressPosition, (Vector2{50, 50}));
  EXPECT_EQ(log.drags[2].pressedObject, &a);
}

TEST_F(InputTest, TopmostEnabledTargetWinsAndOrderTiesGoToTheLaterObject) {
  GameObject &low = MakeBox("Low", {0, 0, 100, 100}, 1);
  GameObject &high = MakeBox("High", {0, 0, 100, 100}, 5);
  MakeBox("Tie", {0, 0, 100, 100}, 5);
  auto tapAt = [&] {
    lines.clear();
    Press(10, 10);
    Step();
    Release(10, 10);
    Step();
    return lines.empty() ? std::string()
                         : lines.front().substr(0, lines.front().find(':'));
  };
  EXPECT_EQ(tapAt(), "Tie");
  GameObject::Find("Tie")->SetActive(false);
  EXPECT_EQ(tapAt(), "High");
  high.GetComponent<Box>()->enabledForHits = false; // opted out of hits
  EXPECT_EQ(tapAt(), "Low");
  high.GetComponent<Box>()->enabledForHits = true;
  high.GetComponent<Box>()->SetEnabled(false); // a disabled target is no target
  EXPECT_EQ(tapAt(), "Low");
  low.GetComponent<Box>()->SetEnabled(false);
  EXPECT_EQ(tapAt(), "");
}

TEST_F(InputTest, UiTargetsComeFirstAndWorldTargetsGoThroughTheMainCamera) {
  // A world box around the origin, and a UI box over part of it.
  GameObject &world = GameObject::Create("World");
  world.AddComponent<Box>(Rect{-1, -1, 2, 2}, 100, Box::Space::World);
  auto &log = world.AddComponent<PointerLog>(&lines);
  MakeBox("Ui", {567, 275, 100, 100},
          0); // the window's top-left quarter of the world box
  auto tap = [&](float x, float y) {
    lines.clear();
    Press(x, y);
    Step();
    Release(x, y);
    Step();
    return lines.size() > 1 ? lines[1] : std::string();
  };
  EXPECT_EQ(tap(717, 425), ""); // no camera: the world cannot be hit
  GameObject &cam = GameObject::Create("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>();
  EXPECT_EQ(tap(600, 300), "Ui:Down");
  EXPECT_EQ(tap(717, 425), "World:Down");
  // The window centre is the camera's position; 100 pixels are one unit, y up.
  EXPECT_NEAR(log.last.worldPosition.x, 0.5f, 1e-4f);
  EXPECT_NEAR(log.last.worldPosition.y, -0.5f, 1e-4f);
  EXPECT_NEAR(Input::pointerWorldPosition().x, 0.5f, 1e-4f);
  cam.transform().SetPosition({5, 0, 0});
  EXPECT_EQ(tap(717, 425), ""); // the camera looks elsewhere now
}

TEST_F(InputTest, DestroyedOrDeactivatedTargetsMidPressAreSkipped) {
  // Each case changes the pressed object between press and release.
  struct Case {
    const char *what;
    void (*change)(GameObject &);
  };
  const Case cases[] = {
      {"destroyed", [](GameObject &g) { Destroy(g); }},
      {"deactivated", [](GameObject &g) { g.SetActive(false); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    Handle<GameObject> a = MakeBox("A", {0, 0, 100, 100});
    Press(50, 50);
    Step();
    c.change(*a);
    Move(60, 60);
    Step();
    Release(60, 60);
    Step();
    EXPECT_EQ(lines, (Lines{"A:Enter", "A:Down"}));
    Destroy(a); // harmless when already gone
    Step();
  }
}

// Destroys its own object as soon as it is pressed.
class SelfDestroyOnDown : public Component {
public:
  void OnPointerDown(const PointerEventData &) override {
    Destroy(gameObject());
  }
};

TEST_F(InputTest, AnObjectDestroyingItselfInACallbackEndsThePressQuietly) {
  GameObject &a = MakeBox("A", {0, 0, 100, 100});
  a.AddComponent<SelfDestroyOnDown>();
  a.AddComponent<PointerLog>(
      &lines); // after the destroyer: still called this frame
  Press(50, 50);
  Step();
  EXPECT_EQ(lines, (Lines{"A:Enter", "A:Enter", "A:Down"}));
  Release(50, 50);
  Step();
  EXPECT_EQ(lines.size(), 3u);
}

TEST_F(InputTest, MouseHoversWithoutPressingAndLeavesWithTheWindow) {
  using T = InputEvent::Type;
  MakeBox("A", {0, 0, 100, 100});
  MakeBox("B", {200, 0, 100, 100});
  Mouse(T::PointerMove, 50, 50);
  Step();
  Mouse(T::PointerMove, 250, 50);
  Step();
  Mouse(T::PointerDown, 250, 50);
  Mouse(T::PointerUp, 250, 50); // the mouse stays over B after a click
  Step();
  Mouse(T::PointerLeave, 0, 0);
  Step();
  EXPECT_EQ(lines, (Lines{"A:Enter", "A:Exit", "B:Enter", "B:Down", "B:Up",
                          "B:UpAsButton", "B:Exit"}));
}

TEST_F(InputTest, FingersArePointersOfTheirOwn) {
  MakeBox("A", {0, 0, 100, 100});
  MakeBox("B", {200, 0, 100, 100});
  Press(50, 50, 0);
  Press(250, 50, 1);
  Step();
  Release(50, 50, 0);
  Step();
  Release(250, 50, 1);
  Step();
  EXPECT_EQ(lines, (Lines{"A:Enter", "A:Down", "B:Enter", "B:Down", "A:Up",
                          "A:UpAsButton", "A:Exit", "B:Up", "B:UpAsButton",
                          "B:Exit"}));
}

} // namespace
