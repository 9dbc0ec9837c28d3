/*
 * Plays scripted keys, fingers and mouse events into the input system and checks what the static
 * Input calls report frame by frame. Each fixture test queues events, runs Step to process them as
 * one frame, then reads buttons, keys, touches and positions. State carries over between steps, so
 * every expectation depends on the events before it. The last test runs without the fixture and
 * reads the defaults.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/input/Input.h"

using namespace engine;
using enginetest::InputTest;

namespace {

// down and up are edges that show for a single frame, while held is a level that lasts. A tap
// within one frame is therefore {true, false, true}.
struct Frame {
  bool down, held, up;
};

Frame Button0() {
  return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
          Input::GetMouseButtonUp(0)};
}
Frame KeyW() {
  return {Input::GetKeyDown(Key::W), Input::GetKey(Key::W),
          Input::GetKeyUp(Key::W)};
}

void ExpectFrame(Frame got, Frame want) {
  EXPECT_EQ(got.down, want.down);
  EXPECT_EQ(got.held, want.held);
  EXPECT_EQ(got.up, want.up);
}

TEST_F(InputTest, EdgesLastOneFrameForButtonsAndKeys) {
  ScriptedInput::KeyDown(Key::W);
  Press(10, 20);
  Step();
  ExpectFrame(Button0(), {true, true, false});
  ExpectFrame(KeyW(), {true, true, false});
  EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
  EXPECT_EQ(Input::pointerDesignPosition(), (Vector2{10, 20}));
  // No new events here: the down edge must clear by itself while held stays set.
  Step();
  ExpectFrame(Button0(), {false, true, false});
  ExpectFrame(KeyW(), {false, true, false});
  ScriptedInput::KeyDown(Key::W); // a repeat of a held key is no new press
  Step();
  ExpectFrame(KeyW(), {false, true, false});
  ScriptedInput::KeyUp(Key::W);
  Release(30, 40);
  Step();
  ExpectFrame(Button0(), {false, false, true});
  ExpectFrame(KeyW(), {false, false, true});
  // The release carries its own position, so the pointer reaches (30, 40) without a Move.
  EXPECT_EQ(Input::mousePosition(), (Vector2{30, 40}));
  Step();
  ExpectFrame(Button0(), {false, false, false});
  ExpectFrame(KeyW(), {false, false, false});
  // Down and up within one frame: both edges show, nothing is held.
  ScriptedInput::KeyDown(Key::Escape);
  ScriptedInput::KeyUp(Key::Escape);
  Step();
  ExpectFrame({Input::GetKeyDown(Key::Escape), Input::GetKey(Key::Escape),
               Input::GetKeyUp(Key::Escape)},
              {true, false, true});
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesInPressOrder) {
  Press(100, 100, 0);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Press(500, 300, 1);
  Move(110, 90, 0);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
  EXPECT_EQ(first.fingerId, 0);
  EXPECT_EQ(first.phase, TouchPhase::Moved);
  // From (100, 100) to (110, 90) since the last frame, hence (10, -10).
  EXPECT_EQ(first.deltaPosition, (Vector2{10, -10}));
  EXPECT_EQ(second.fingerId, 1);
  EXPECT_EQ(second.phase, TouchPhase::Began);
  EXPECT_EQ(second.position, (Vector2{500, 300}));
  Release(110, 90, 0); // the primary finger lifts: button 0 comes up
  Step();
  // A lifted finger still counts in the frame that reports Ended. The next Step drops it and
  // finger 1 slides down to index 0, so an index is not a finger id.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_FALSE(
      Input::GetMouseButton(0)); // finger 1 went down second: not primary
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0); // out of range: an empty touch
  Release(500, 300, 1);
  // The first step reports Ended, the second removes the touch.
  Step(2);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TheMouseIsATouchOnlyWhileItsButtonIsHeld) {
  using T = InputEvent::Type;
  Mouse(T::PointerMove, 40, 40);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), (Vector2{40, 40}));
  Mouse(T::PointerDown, 40, 40);
  // A second mouse button sets its own state but adds no touch: the count below stays 1.
  input->Push(InputEvent::Button(T::MouseButtonDown, 1));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, PointerEventData::kMouseId);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(2));
  EXPECT_FALSE(Input::GetMouseButton(7)); // no such button
  Mouse(T::PointerUp, 40, 40);
  Step(2);
  EXPECT_EQ(Input::touchCount(), 0);
  // Only the pointer was released. Button 1 got no up event, so it is still held two frames later.
  EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST(InputWithoutSystemTest, ReadsAsNothingPressed) {
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKey(Key::W));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), Vector2{});
  EXPECT_FALSE(ScriptedInput::Press({1, 1}));
}

} // namespace
