/*
 * Checks two click components and a floating animation used by the menus. The click test binds
 * counters to a world button and a UI element in a small scene, then presses and releases at
 * design coordinates to see which half of the touch triggers each call. The animation test steps
 * frames and compares the position with a cosine and a sine of the running time, using the phases
 * the component drew when it started.
 */
#include <cmath>

#include "MenusFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/menus/ActionOnClick.h"
#include "game/menus/ActionOnClickUI.h"
#include "game/menus/ButtonAnim.h"

using namespace engine;

namespace {

class ButtonComponentTest : public menustest::MenusTest {
 protected:
  // A camera, a 120 px round world button at the origin (design 667, 375) and a UI
  // element at design (100..200, 100..200).
  void LoadButtons() {
    SceneRegistry::Instance().Register("Buttons", [](Scene& s) {
      GameObject& cam = s.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      cam.AddComponent<Camera>();
      GameObject& world = s.CreateObject("WorldButton");
      world.AddComponent<SpriteRenderer>().sprite = Sprite("art/topbar/button_round.svg");
      world.AddComponent<BoxCollider2D>(Vector2{1.2f, 1.2f});
      GameObject& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<Canvas>();
      GameObject& ui = GameObject::Create("UiButton", &canvas.transform());
      ui.AddComponent<RectTransform>().Place({0, 0}, {100, 100}, {100, 100});
      ui.AddComponent<Image>();
    });
    // A failed ASSERT leaves only this helper, so the calling test would carry on without the
    // scene.
    ASSERT_TRUE(h->LoadScene("Buttons")) << h->lastError();
  }
};

TEST_F(ButtonComponentTest, ActionOnClickCallsOnTheTouchDownAndTheUiOneOnACompletedTap) {
  LoadButtons();
  auto& world = GameObject::Find("WorldButton")->AddComponent<ActionOnClick>();
  auto& ui = GameObject::Find("UiButton")->AddComponent<ActionOnClickUI>();
  // Unbound, a touch does nothing.
  ASSERT_TRUE(h->Tap({667, 375}));
  ASSERT_TRUE(h->Tap({150, 150}));
  int worldCalls = 0, uiCalls = 0;
  world.function = [&worldCalls] { ++worldCalls; };
  ui.function = [&uiCalls] { ++uiCalls; };

  ASSERT_TRUE(h->Press({667, 375}));
  EXPECT_EQ(worldCalls, 1);  // on the way down, not waiting for the release
  // Letting go away from the button neither repeats the call nor takes it back.
  ASSERT_TRUE(h->Release({900, 600}));
  EXPECT_EQ(worldCalls, 1);

  ASSERT_TRUE(h->Press({150, 150}));
  EXPECT_EQ(uiCalls, 0);
  // The finger has moved 10 px but is still inside the element's 100..200 square, so this counts
  // as a tap.
  ASSERT_TRUE(h->Release({160, 150}));
  EXPECT_EQ(uiCalls, 1);
  ASSERT_TRUE(h->Press({150, 150}));
  ASSERT_TRUE(h->Release({400, 400}));  // released elsewhere: not a tap
  EXPECT_EQ(uiCalls, 1);
  EXPECT_EQ(worldCalls, 1);
}

TEST_F(ButtonComponentTest, ButtonAnimFloatsAroundItsStartWithPhasesFromItsRange) {
  struct Case {
    Vector2 range;
    float speed, spanX, spanY;
    Vector3 start;
  };
  const Case cases[] = {
      {{0.75f, 0.75f}, 2, 0.4f, 0.2f, {1, -1, 0}},
      {{-1, 2}, 0.5f, 0, 1, {-2, 0.5f, 3}},  // starts off z = 0; it floats on z = 0
      {{0, 6.2831853f}, 3, 1, 1, {0, 0, 0}},
  };
  LoadButtons();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed);
    GameObject& go = GameObject::Create("Floater");
    go.transform().SetPosition(c.start);
    auto& anim = go.AddComponent<ButtonAnim>();
    anim.range = c.range;
    anim.speed = c.speed;
    anim.floatSpanX = c.spanX;
    anim.floatSpanY = c.spanY;
    // The fields are set before this step because the component starts during it, drawing its
    // phases from range and recording its initial position.
    h->Step();
    ASSERT_TRUE(anim.started());
    EXPECT_EQ(anim.initialPos, (Vector2{c.start.x, c.start.y}));
    for (float phase : {anim.randomRange.x, anim.randomRange.y}) {
      EXPECT_GE(phase, c.range.x);
      EXPECT_LE(phase, c.range.y);
    }
    for (int frame = 0; frame < 40; ++frame) {
      // Time is read before the next step, so it is still the time the current position was
      // computed from.
      float t = Time::time;
      Vector3 p = go.transform().position();
      // The span is the full width of the movement, hence the half: a span of 0.4 around x = 1
      // stays within 0.8 and 1.2, and a span of 0 keeps x fixed.
      EXPECT_NEAR(p.x, c.start.x - c.spanX * std::cos(t * c.speed + anim.randomRange.x) * 0.5f, 1e-5f);
      EXPECT_NEAR(p.y, c.start.y - c.spanY * std::sin(t * c.speed + anim.randomRange.y) * 0.5f, 1e-5f);
      EXPECT_EQ(p.z, 0);
      h->Step();
    }
    Destroy(go);
  }
  // A range of one value leaves no choice.
  GameObject& fixed = GameObject::Create("Fixed");
  auto& anim = fixed.AddComponent<ButtonAnim>();
  anim.range = {0.75f, 0.75f};
  h->Step();
  EXPECT_EQ(anim.randomRange, (Vector2{0.75f, 0.75f}));
}

}  // namespace
